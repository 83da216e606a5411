/*
 * Builds a list of a video's streams, captions and pictures from page data and chooses among them.
 * Reading filters first: an entry whose address is refused never enters the lists, so the choosers
 * need not check addresses. The choosers copy their result out and leave the manifest unchanged.
 * They give an empty result when nothing fits, which callers must test for.
 */
#include "video/StreamManifest.h"

#include <algorithm>
#include <cstdlib>

#include "video/PageReader.h"
#include "video/VideoSiteUrls.h"

namespace Quenvar::Music::Vantrel {
namespace {

using VideoSiteJson::Count;
using VideoSiteJson::Json;
using VideoSiteJson::Member;
using VideoSiteJson::Text;

/// The most streams or tracks taken from one list.
constexpr std::size_t MaxEntries = 64;

/// "video/mp4; codecs=..." gives "mp4".
std::string Container(std::string_view mimeType) {
    std::size_t slash = mimeType.find('/');
    // A type without a slash has no container and so never matches "mp4".
    if (slash == mimeType.npos) return {};
    std::string_view rest = mimeType.substr(slash + 1);
    return std::string(rest.substr(0, rest.find_first_of("; ")));
}

// Takes a JSON integer or its digits as text, so 128000 and "128000" read the same; a negative
// integer becomes 0.
std::int64_t Number(const Json& node) {
    if (node.is_number_integer()) return std::max<std::int64_t>(node.get<std::int64_t>(), 0);
    return PageReader::Digits(Text(node));
}

std::optional<StreamInfo> ReadStream(const Json& format) {
    std::string url = VideoSiteUrls::WebAddress(Text(format, "url"));
    if (url.empty()) return std::nullopt;
    // Keeps the height within int when it is narrowed below.
    constexpr std::int64_t MaxHeight = 1 << 16;
    return StreamInfo{std::move(url), Container(Text(format, "mimeType")), Number(Member(format, "bitrate")),
                      int(std::min(Number(Member(format, "height")), MaxHeight)),
                      Text(format, "qualityLabel")};
}

// Whatever does not start this way, even a missing type, is filed under picture alone.
bool IsAudio(const Json& format) {
    return Text(format, "mimeType").starts_with("audio/");
}

}  // namespace

std::optional<StreamInfo> StreamManifest::BestMuxedMp4() const {
    const StreamInfo* best = nullptr;
    // The strict comparison keeps the first listed of streams equally high.
    for (const StreamInfo& stream : muxed)
        if (stream.container == "mp4" && (!best || stream.height > best->height)) best = &stream;
    return best ? std::optional(*best) : std::nullopt;
}

std::optional<StreamInfo> StreamManifest::LowestAudioMp4() const {
    // Sorting a copy leaves `audioOnly` in page order. Rates of 128000, 48000 and 48000 give the
    // third stream.
    std::vector<StreamInfo> mp4;
    std::copy_if(audioOnly.begin(), audioOnly.end(), std::back_inserter(mp4),
                 [](const StreamInfo& stream) { return stream.container == "mp4"; });
    if (mp4.empty()) return std::nullopt;
    // Highest first, then the last: the lowest rate, and of equal rates the one listed last.
    std::stable_sort(mp4.begin(), mp4.end(),
                     [](const StreamInfo& a, const StreamInfo& b) { return a.bitrate > b.bitrate; });
    return mp4.back();
}

std::string StreamManifest::MediumThumbnail() const {
    constexpr int MediumWidth = 320;
    const Thumbnail* best = nullptr;
    // Widths 240 and 400 are both 80 away, and the one listed first is kept. A picture whose width
    // was not given counts as 0, so 320 away.
    for (const Thumbnail& thumbnail : thumbnails)
        if (!best || std::abs(thumbnail.width - MediumWidth) < std::abs(best->width - MediumWidth))
            best = &thumbnail;
    return best ? best->url : std::string();
}

std::optional<StreamManifest> StreamManifest::Read(const Json& data) {
    const Json& streaming = PageReader::Find(data, "streamingData");
    // Without this object there is no manifest; the other parts may be missing and just leave
    // their lists empty.
    if (!streaming.is_object()) return std::nullopt;
    StreamManifest manifest;
    const Json& formats = Member(streaming, "formats");
    // The limit counts entries looked at, including those dropped.
    for (std::size_t i = 0; i < std::min(Count(formats), MaxEntries); ++i)
        if (auto stream = ReadStream(formats[i])) manifest.muxed.push_back(std::move(*stream));
    const Json& adaptive = Member(streaming, "adaptiveFormats");
    for (std::size_t i = 0; i < std::min(Count(adaptive), MaxEntries); ++i) {
        auto stream = ReadStream(adaptive[i]);
        if (!stream) continue;
        (IsAudio(adaptive[i]) ? manifest.audioOnly : manifest.videoOnly).push_back(std::move(*stream));
    }
    // Captions and pictures lie outside "streamingData", so they are searched for from the top of
    // the data.
    const Json& tracks = PageReader::Find(data, "captionTracks");
    for (std::size_t i = 0; i < std::min(Count(tracks), MaxEntries); ++i) {
        std::string url = VideoSiteUrls::WebAddress(Text(tracks[i], "baseUrl"));
        if (!url.empty()) manifest.captions.push_back({std::move(url), Text(tracks[i], "languageCode")});
    }
    const Json& pictures = Member(Member(PageReader::Find(data, "videoDetails"), "thumbnail"), "thumbnails");
    for (std::size_t i = 0; i < std::min(Count(pictures), MaxEntries); ++i) {
        std::string url = VideoSiteUrls::WebAddress(Text(pictures[i], "url"));
        int width = int(std::min<std::int64_t>(Number(Member(pictures[i], "width")), 1 << 16));
        // The height is left at 0, since the choice of a picture goes by width alone.
        if (!url.empty()) manifest.thumbnails.push_back({std::move(url), width, 0});
    }
    return manifest;
}

}  // namespace Quenvar::Music::Vantrel
