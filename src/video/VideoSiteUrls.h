#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Addresses to and from the video site. What goes into an address from outside (ids, tokens, typed text) is
/// percent-encoded; what comes back as an address is kept only when it is a web address, so a reply can
/// never name a local file or another scheme; and the data-interface key is scrubbed before an address is
/// logged.
namespace Quenvar::Music::VideoSiteUrls {

/// The largest reply read from any of the video site's services: a trending page with its embedded data
/// is well below it.
inline constexpr std::uint64_t MaxReplyBytes = 8ull << 20;

/// `text` with every byte but letters, digits and "-_.~" percent-encoded, a space as "%20".
std::string Encode(std::string_view text);

/// `address` when it is an http or https address, "https:" before it when it is scheme-relative ("//host"),
/// and empty for anything else: a path, a file address, another scheme, or text with control bytes.
std::string WebAddress(std::string_view address);

/// `text` with the configured data-interface key replaced by "***" wherever it appears, as it is,
/// percent-encoded or escaped as in JSON; the rest of the text is kept as it was.
std::string WithoutKey(std::string_view text);

/// `address` fit for the log: the value of every "key" query member, and the configured key wherever it
/// appears, replaced by "***".
std::string Scrub(std::string_view address);

/// The data interface's base address joined to `path`; empty when either the base or the key is unset, so
/// that no request is sent without both.
std::string DataInterface(std::string_view path);

/// The video site's address joined to `path`; empty when it is unset.
std::string Site(std::string_view path);

}  // namespace Quenvar::Music::VideoSiteUrls
