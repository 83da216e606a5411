#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "video/VideoEntry.h"
#include "video/VideoSiteJson.h"

/// Reading the video site's own pages and the JSON its pages are built from. A page carries its data as
/// JSON objects assigned in its scripts; the lists inside are video records ("videoRenderer" and its
/// grid and compact forms) and a continuation token for the next page. Everything here is outside input:
/// the walks are bounded, and every address taken from a page is a web address or nothing.
namespace Quenvar::Music::Vantrel::PageReader {

using Json = VideoSiteJson::Json;

/// The most data objects taken from one page, and the most videos from one list.
inline constexpr std::size_t MaxObjects = 8;
inline constexpr std::size_t MaxVideos = 200;

/// The JSON objects that the page's scripts assign (`name = {...};`) or hold whole, in page order; the
/// ones that do not parse are skipped.
std::vector<Json> EmbeddedData(std::string_view page);

/// The first value of a member named `key`, depth first; null when there is none.
const Json& Find(const Json& tree, std::string_view key);

/// The videos listed anywhere in `tree`, in order, and its first continuation token.
VideoPage ReadVideos(const Json& tree);
/// One video record; an entry without an id when the record has none.
VideoEntry ReadVideo(const Json& renderer);

/// The words of a text node: its "simpleText", else its "runs" joined.
std::string Words(const Json& node);
/// "3:45" or "1:02:03" in milliseconds; 0 when it is not a clock reading.
std::int64_t ClockMilliseconds(std::string_view text);
/// The digits of `text` read as a number ("1,234,567 views" gives 1234567); 0 with none, capped far beyond
/// any real count.
std::int64_t Digits(std::string_view text);

}  // namespace Quenvar::Music::Vantrel::PageReader
