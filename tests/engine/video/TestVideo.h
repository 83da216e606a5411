#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/video/Process.h"
#include "support/MakeWithFfmpeg.h"
#include "support/TempDir.h"

namespace Quenvar {

/// Media made by ffmpeg once per test run: a short video with a test picture and a tone, and a long tone.
class TestVideo {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 240;
    static constexpr int Rate = 10;
    static constexpr double Seconds = 2;
    static constexpr double ToneFrequency = 440;

    static bool CanMake() { return Process::Available("ffmpeg") && Process::Available("ffprobe"); }

    static const TestVideo& Get() {
        static const TestVideo media;
        return media;
    }

    /// 2 s of a moving test picture at 320x240, 10 frames a second, with a 440 Hz tone.
    std::filesystem::path Video() const { return folder / "clip.mp4"; }
    /// The same picture with no sound.
    std::filesystem::path Silent() const { return folder / "silent.mp4"; }
    /// The picture alone as an MPEG transport stream: what a streamed playlist is made of.
    std::filesystem::path Segment() const { return folder / "clip.ts"; }
    /// A minute of tone, long enough to cancel a conversion in the middle.
    std::filesystem::path LongTone() const { return folder / "long.wav"; }
    /// Text, which no decoder takes.
    std::filesystem::path NotAVideo() const { return folder / "notes.txt"; }

private:
    TestVideo() {
        std::string picture = "testsrc=size=320x240:rate=10";
        MakeWithFfmpeg({"-f", "lavfi", "-i", picture, "-f", "lavfi", "-i", "sine=frequency=440", "-t", "2",
                        "-pix_fmt", "yuv420p"},
                       Video());
        MakeWithFfmpeg({"-f", "lavfi", "-i", picture, "-t", "2", "-pix_fmt", "yuv420p"}, Silent());
        MakeWithFfmpeg({"-f", "lavfi", "-i", picture, "-t", "2", "-pix_fmt", "yuv420p", "-f", "mpegts"},
                       Segment());
        MakeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", "60"}, LongTone());
        std::ofstream(NotAVideo()) << "these are notes, not a video\n";
    }

    TempDir folder;
};

/// The ffmpeg and ffprobe programs that this test process has running now (zombies included).
inline int RunningDecoders() {
    int count = 0;
    std::string self = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // "pid (comm) state ppid ...": the name may hold spaces, so read from the last ')'.
        auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::string name = line.substr(open + 1, close - open - 1);
        std::string rest = line.substr(close + 2);
        auto space = rest.find(' ');
        std::string parent = rest.substr(space + 1, rest.find(' ', space + 1) - space - 1);
        if (parent == self && (name == "ffmpeg" || name == "ffprobe")) ++count;
    }
    return count;
}

}  // namespace Quenvar
