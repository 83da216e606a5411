#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/video/TestVideo.h"
#include "support/LoopbackServer.h"
#include "support/MakeWithFfmpeg.h"
#include "support/TempDir.h"

namespace Quenvar::Music {

/// What the video site serves for a video song, made by ffmpeg once per test run: the small test clip as
/// its stream with picture and sound, and a sound-only MP4 of beeps that a level can be made of.
class VideoSongMedia {
public:
    /// Seconds of the beeps, and how far apart they are.
    static constexpr double BeepSeconds = 6;
    static constexpr double BeepGap = 0.5;

    static bool CanMake() { return TestVideo::CanMake(); }
    static const VideoSongMedia& Get() {
        static const VideoSongMedia media;
        return media;
    }

    const std::filesystem::path& Clip() const { return clip; }
    std::filesystem::path Beeps() const { return folder / "beeps.m4a"; }
    /// The same as the MP3 that a made song plays with.
    std::filesystem::path BeepsMp3() const { return folder / "beeps.mp3"; }

    /// A watch page whose streams are the clip (with picture and sound) and the beeps (sound only) on
    /// `server`, which is told to serve them under "/media".
    static std::string WatchPage(LoopbackServer& server, const std::string& id) {
        const VideoSongMedia& media = Get();
        server.Serve("/media/" + id + ".mp4", Read(media.clip));
        server.Serve("/media/" + id + ".m4a", Read(media.Beeps()));
        return fmt::format(R"(<script>var player = {{"streamingData": {{
            "formats": [{{"url": "{}", "mimeType": "video/mp4", "height": 240}}],
            "adaptiveFormats": [{{"url": "{}", "mimeType": "audio/mp4", "bitrate": 48000}}]}}}};</script>)",
                           server.Url("/media/" + id + ".mp4"), server.Url("/media/" + id + ".m4a"));
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    VideoSongMedia() : clip(TestVideo::Get().Video()) {
        // A beep of a tenth of a second every half second: clear onsets for the analysis.
        MakeWithFfmpeg({"-f", "lavfi", "-i",
                        fmt::format("aevalsrc='0.8*sin(660*2*PI*t)*lt(mod(t,{}),0.1)':s=44100:d={}", BeepGap,
                                    BeepSeconds),
                        "-c:a", "aac", "-f", "mp4"},
                       Beeps());
        MakeWithFfmpeg({"-i", Beeps().string(), "-c:a", "libmp3lame"}, BeepsMp3());
    }

    TempDir folder;
    std::filesystem::path clip;
};

}  // namespace Quenvar::Music
