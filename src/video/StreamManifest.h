#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "video/VideoEntry.h"
#include "video/VideoSiteJson.h"

namespace Quenvar::Music::Vantrel {

/// One way a video can be fetched: a web address and what it holds.
struct StreamInfo {
    std::string url;
    /// The container: "mp4", "webm" and so on, from the stream's media type.
    std::string container;
    std::int64_t bitrate = 0;
    /// Lines of picture; 0 for sound alone.
    int height = 0;
    std::string qualityLabel;
};

/// A closed-caption track of a video.
struct CaptionTrack {
    std::string url;
    std::string languageCode;
};

/// What a video's watch page offers: streams with picture and sound together, sound alone and picture
/// alone, and its caption tracks. Only streams with a plain web address are listed.
struct StreamManifest {
    std::vector<StreamInfo> muxed;
    std::vector<StreamInfo> audioOnly;
    std::vector<StreamInfo> videoOnly;
    std::vector<CaptionTrack> captions;
    /// The video's pictures, as its page lists them.
    std::vector<Thumbnail> thumbnails;

    /// The muxed MP4 stream with the most lines of picture, or none.
    std::optional<StreamInfo> BestMuxedMp4() const;
    /// The picture nearest 320 pixels wide; empty when there is none.
    std::string MediumThumbnail() const;
    /// The MP4 sound-only stream of the lowest bit rate, or none.
    std::optional<StreamInfo> LowestAudioMp4() const;

    /// The manifest in a page's data: its "streamingData" and caption tracks. Nothing when the data holds
    /// no "streamingData".
    static std::optional<StreamManifest> Read(const VideoSiteJson::Json& data);
};

}  // namespace Quenvar::Music::Vantrel
