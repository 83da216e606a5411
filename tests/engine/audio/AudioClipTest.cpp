/*
 * Loads tones in several formats into clips, then checks what the clips report and what their
 * samples sound like. Pitch and loudness are measured on the decoded samples rather than compared
 * with stored ones. Broken input is built from good files with seeded random bytes, so runs
 * repeat, and LogLines catches what the loader says about it. The streaming decoder is held
 * against the clip's whole decode, which serves as the reference for block reads and seeks.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/Log.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/TestTones.h"
#include "engine/io/Files.h"

namespace Quenvar {
namespace {

/// Collects log lines while it lives.
struct LogLines {
    // The sink captures this, so the object must stay where it was built until its destructor puts
    // the previous sink back.
    LogLines() {
        previous = Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // Nested collectors must end in reverse order of creation, as scopes do, or an old sink would
    // be put back too early.
    ~LogLines() { Log::SetSink(std::move(previous)); }
    std::vector<std::string> lines;
    Log::Sink previous;
};

std::string Bytes(const std::filesystem::path& path) {
    return Files::Read(path).value();
}

// Needs at least one sample: an empty span gives 0/0, which is NaN.
double Rms(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += double(sample) * sample;
    return std::sqrt(sum / double(samples.size()));
}

/// Rising zero crossings per second of the first channel in frames [from, to), ignoring noise near zero.
double Frequency(const std::vector<float>& samples, int channels, int rate, std::int64_t from,
                 std::int64_t to) {
    // A crossing counts once the signal has been below -0.01 and then rises above 0.01, so jitter
    // around zero adds nothing. A rise at the very start, with no dip before it, is not counted.
    constexpr float Hysteresis = 0.01f;
    int crossings = 0;
    bool below = false;
    for (std::int64_t i = from; i < to; ++i) {
        // Samples are interleaved, so frame i begins at i * channels.
        float sample = samples[std::size_t(i * channels)];
        if (sample < -Hysteresis) below = true;
        if (below && sample > Hysteresis) {
            ++crossings;
            below = false;
        }
    }
    // Crossings over the span in seconds. For 0.8 s one crossing more or less shifts the result by
    // 1.25 Hz, which is why callers need a tolerance.
    return crossings * double(rate) / double(to - from);
}

struct Tone {
    const char* name;
    // A pointer to member, so the file is asked for when the test runs and not while the parameter
    // list is being built.
    std::filesystem::path (TestTones::*file)() const;
    AudioClip::Format format;
    int channels;
    int rate;
    double seconds;
    /// How far the length may be off: MP3 without a header keeps its encoder's delay and padding.
    double slack;
};

class DecodesWhatItWasGiven : public testing::TestWithParam<Tone> {};

TEST_P(DecodesWhatItWasGiven, WithItsFormatLengthAndSound) {
    const Tone& tone = GetParam();
    auto clip = AudioClip::FromBytes(Bytes((TestTones::Get().*tone.file)()), tone.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetFormat(), tone.format);
    EXPECT_EQ(clip->Channels(), tone.channels);
    EXPECT_EQ(clip->SampleRate(), tone.rate);
    EXPECT_NEAR(clip->Length(), tone.seconds, tone.slack);
    // Length must follow from the frame count and rate, whatever slack the format is allowed
    // against the nominal duration.
    EXPECT_DOUBLE_EQ(clip->Length(), double(clip->Frames()) / clip->SampleRate());

    auto samples = clip->Samples();
    ASSERT_EQ(std::int64_t(samples.size()), clip->Frames() * clip->Channels());
    // Every file holds a second of tone from its start, less an MP3 encoder's delay.
    std::int64_t from = tone.rate / 10, to = tone.rate * 9 / 10;
    // The window from 10% to 90% of the first second keeps clear of the encoder's delay at the
    // start and the edge at the end.
    EXPECT_NEAR(Frequency(samples, tone.channels, tone.rate, from, to), TestTones::Frequency, 3);
    // Pitch alone would accept a very faint tone, as the counter reacts from 0.01 up. An RMS of
    // 0.05 asks for a sine with a peak of about 0.07.
    EXPECT_GT(Rms(std::span(samples).subspan(std::size_t(from * tone.channels),
                                             std::size_t((to - from) * tone.channels))),
              0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Tones, DecodesWhatItWasGiven,
    testing::Values(Tone{"Mp3", &TestTones::Mp3, AudioClip::Format::Mp3, 2, 44100, TestTones::Seconds, 0.001},
                    Tone{"VbrMp3WithoutHeader", &TestTones::VbrMp3WithoutHeader, AudioClip::Format::Mp3, 2,
                         44100, TestTones::VbrSeconds, 0.06},
                    Tone{"Ogg", &TestTones::Ogg, AudioClip::Format::Vorbis, 2, 44100, TestTones::Seconds, 0},
                    Tone{"MonoOgg", &TestTones::MonoOgg, AudioClip::Format::Vorbis, 1, 22050,
                         TestTones::Seconds, 0}),
    [](const auto& info) { return info.param.name; });

TEST(AudioClip, LoadsFromAFileAndSharesOneStateAmongCopies) {
    auto clip = AudioClip::FromFile(TestTones::Get().Ogg());
    ASSERT_TRUE(clip);
    AudioClip copy = *clip;
    EXPECT_EQ(copy, *clip);
    // Equality means sharing state, not having the same contents: loading the same file twice
    // gives two different clips.
    EXPECT_FALSE(copy == *AudioClip::FromFile(TestTones::Get().Ogg()));
    EXPECT_FALSE(AudioClip());
    EXPECT_FALSE(AudioClip::FromFile(TestTones::Get().Ogg().parent_path() / "missing.ogg"));
}

TEST(AudioClip, FindsAnMp3BehindJunk) {
    std::string mp3 = Bytes(TestTones::Get().Mp3());
    // The tag size is read from the header below, so the file must really begin with a tag.
    ASSERT_EQ(mp3.substr(0, 3), "ID3");
    // Its tag's size is stored seven bits to a byte.
    std::size_t tag = 10;
    // Bytes 6 to 9 are shifted by 21, 14, 7 and 0 bits and added to the 10 byte header. Sizes of
    // 0, 0, 2, 1 would give 10 + 256 + 1 = 267.
    for (int i = 6; i < 10; ++i) tag += std::size_t(static_cast<unsigned char>(mp3[std::size_t(i)])) << (7 * (9 - i));
    // The tag is cut off so that junk comes straight before the audio frames. The byte 0x55 cannot
    // be mistaken for a frame's start, which needs 0xFF.
    auto clip = AudioClip::FromBytes(std::string(700, '\x55') + mp3.substr(tag), "junk first");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), TestTones::Seconds, 0.06);
}

TEST(AudioClip, DamagedOrForeignBytesFailWithALogLine) {
    std::string ogg = Bytes(TestTones::Get().Ogg());
    std::string mp3 = Bytes(TestTones::Get().Mp3());
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& byte : noise) byte = char(random());
    // FF FB begins an MPEG-1 Layer III frame without checksum, and four bytes are its whole
    // header. One plausible header must not be enough to accept a file.
    std::string frameHeaderThenZeros = mp3.substr(mp3.find("\xFF\xFB"), 4) + std::string(4096, '\0');

    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"noise", noise},
        {"a WAV", "RIFF\x24\0\0\0WAVEfmt "},
        {"an Ogg page header only", ogg.substr(0, 40)},
        {"Ogg with its header pages garbled", ogg.substr(0, 4) + noise + ogg.substr(4 + noise.size())},
        {"an ID3 tag and nothing after", "ID3\x04\0\0\0\0\0\x0A" + std::string(10, '\0')},
        {"one MP3 frame header and zeros", frameHeaderThenZeros},
    };
    for (const Case& test : cases) {
        // A fresh collector for each case, so one line means one line for this input.
        LogLines log;
        EXPECT_FALSE(AudioClip::FromBytes(test.bytes, test.name)) << test.name;
        // Stops here on a wrong count, because the next check reads the first line.
        ASSERT_EQ(log.lines.size(), 1u) << test.name;
        EXPECT_NE(log.lines[0].find(test.name), std::string::npos) << log.lines[0];
    }
}

TEST(AudioClip, DamageInTheSoundStillLoadsAndDecodesAsLongAsItSays) {
    std::mt19937 random(11);
    for (auto path : {TestTones::Get().Mp3(), TestTones::Get().Ogg()}) {
        std::string bytes = Bytes(path);
        // Past the codec headers, in the sound: a download that went wrong, not a file that is no song.
        std::size_t from = bytes.size() * 7 / 10;
        // Overwrites 300 bytes from 70% of the way in, which needs a file of about 1000 bytes or
        // more to stay in bounds.
        for (std::size_t i = from; i < from + 300; ++i) bytes[i] = char(random());
        auto clip = AudioClip::FromBytes(bytes, path.string());
        ASSERT_TRUE(clip) << path;
        // Ogg's length comes from its page headers, which damage can hide; it is never more than there is.
        EXPECT_GT(clip->Length(), 0.2) << path;
        EXPECT_LE(clip->Length(), TestTones::Seconds + 0.05) << path;
        // The decode must still deliver as many samples as the stated length promises, so damage
        // may not shorten it unnoticed.
        EXPECT_EQ(std::int64_t(clip->Samples().size()), clip->Frames() * clip->Channels()) << path;
    }
}

class AudioDecoderTest : public testing::TestWithParam<const char*> {
protected:
    // Any parameter other than the two file formats gives generated PCM: 20000 stereo frames,
    // enough for the fixed seek positions used below. The clips are stereo in each case, and the
    // tests rely on it by multiplying frames by 2.
    AudioClip Clip() const {
        std::string which = GetParam();
        if (which == "Mp3") return *AudioClip::FromFile(TestTones::Get().Mp3());
        if (which == "Ogg") return *AudioClip::FromFile(TestTones::Get().Ogg());
        std::vector<float> samples(20000 * 2);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(0.01f * float(i));
        return AudioClip::FromSamples(samples, 44100, 2);
    }
};

TEST_P(AudioDecoderTest, ReadsInBlocksWhatTheWholeDecodeGives) {
    AudioClip clip = Clip();
    auto whole = clip.Samples();
    auto decoder = AudioDecoder::Open(clip);
    ASSERT_TRUE(decoder);
    std::vector<float> blocks, block(1000 * 2);
    // Read returns the frames it wrote and 0 at the end, which ends the loop. The last block may
    // be short, so only its filled part is copied.
    while (std::int64_t frames = decoder->Read(block))
        blocks.insert(blocks.end(), block.begin(), block.begin() + frames * 2);
    // Compared exactly: reading in blocks must not change a single sample.
    EXPECT_EQ(blocks, whole);
    EXPECT_EQ(decoder->Position(), clip.Frames());
}

TEST_P(AudioDecoderTest, SeeksToTheSample) {
    AudioClip clip = Clip();
    auto whole = clip.Samples();
    auto decoder = AudioDecoder::Open(clip);
    ASSERT_TRUE(decoder);
    // Frame edges of both codecs, and places between them. One frame off would differ by about 0.008.
    for (std::int64_t frame : {std::int64_t(12345), std::int64_t(0), std::int64_t(1), std::int64_t(1151),
                               std::int64_t(1152), std::int64_t(4097), clip.Frames() - 300}) {
        // The positions jump backwards as well as forwards, 12345 to 0 first. The last one leaves
        // 300 frames, so a full read of 256 still fits.
        ASSERT_TRUE(decoder->Seek(frame));
        std::vector<float> read(256 * 2);
        ASSERT_EQ(decoder->Read(read), 256);
        double worst = 0;
        for (std::size_t i = 0; i < read.size(); ++i)
            worst = std::max(worst, double(std::abs(read[i] - whole[std::size_t(frame * 2) + i])));
        EXPECT_LT(worst, 1e-3) << "after a seek to " << frame;
    }
    EXPECT_FALSE(decoder->Seek(clip.Frames() + 1));
    // The end itself is a valid place to seek to, with nothing left to read; one frame further is
    // refused.
    EXPECT_TRUE(decoder->Seek(clip.Frames()));
    std::vector<float> none(64);
    EXPECT_EQ(decoder->Read(none), 0);
}

// The parameter is both the test's name and the key that Clip() chooses by.
INSTANTIATE_TEST_SUITE_P(Formats, AudioDecoderTest, testing::Values("Mp3", "Ogg", "Pcm"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Quenvar
