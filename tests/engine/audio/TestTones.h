#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/MakeWithFfmpeg.h"
#include "support/TempDir.h"

namespace Quenvar {

/// Short MP3 and Ogg files made by ffmpeg once per test run, for the decoders to read.
class TestTones {
public:
    static constexpr int Rate = 44100;
    static constexpr double Frequency = 441;
    /// The plain tones' length.
    static constexpr double Seconds = 1.5;
    /// A second of tone, then five of silence: a VBR file whose first frames' bit rate says nothing of the
    /// rest, so that only a scan of every frame gives its length.
    static constexpr double VbrSeconds = 6;

    static const TestTones& Get() {
        static const TestTones tones;
        return tones;
    }

    std::filesystem::path Mp3() const { return folder / "tone.mp3"; }
    std::filesystem::path VbrMp3WithoutHeader() const { return folder / "tone-then-silence.mp3"; }
    std::filesystem::path Ogg() const { return folder / "tone.ogg"; }
    std::filesystem::path MonoOgg() const { return folder / "tone-mono.ogg"; }

private:
    TestTones() {
        std::string tone = "sine=frequency=441:sample_rate=44100:duration=1.5";
        MakeWithFfmpeg({"-f", "lavfi", "-i", tone, "-ac", "2", "-c:a", "libmp3lame", "-b:a", "128k"}, Mp3());
        std::string halfTone = "if(lt(t\\,1)\\,0.5*sin(2*PI*441*t)\\,0)";
        MakeWithFfmpeg({"-f", "lavfi", "-i", "aevalsrc=" + halfTone + "|" + halfTone + ":s=44100:d=6", "-c:a",
                        "libmp3lame", "-q:a", "2", "-write_xing", "0"},
                       VbrMp3WithoutHeader());
        MakeWithFfmpeg({"-f", "lavfi", "-i", tone, "-ac", "2", "-c:a", "libvorbis", "-q:a", "4"}, Ogg());
        MakeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=441:sample_rate=22050:duration=1.5", "-ac", "1",
                        "-c:a", "libvorbis"},
                       MonoOgg());
    }

    TempDir temp;
    std::filesystem::path folder = temp.Path();
};

}  // namespace Quenvar
