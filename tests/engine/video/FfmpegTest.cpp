/*
 * Checks how addresses are sorted into local files and web sources, how ffprobe's JSON becomes a
 * MediaInfo, and how the size to decode at follows from it. The inputs are literal text and
 * numbers, so neither media nor a fixture is needed. Most cases sit in tables, and their checks
 * print the case so that a failure can be traced to its row.
 */
#include "engine/video/Ffmpeg.h"

#include <gtest/gtest.h>

namespace Quenvar {
namespace {

TEST(FfmpegAddress, LocalFilesMayOpenOnlyFilesAndWebAddressesOnlyTheNetwork) {
    struct Case {
        const char* address;
        // Local paths gain a `file:` prefix: ffmpeg would otherwise take a leading dash for an
        // option, or text before a colon for a protocol.
        const char* input;
        const char* protocols;
        const char* path;
    };
    const Case cases[] = {
        {"/videos/a.mp4", "file:/videos/a.mp4", "file", "/videos/a.mp4"},
        // An option or a protocol in disguise stays a file name.
        {"-i.mp4", "file:-i.mp4", "file", "-i.mp4"},
        {"videos/a|b.mp4", "file:videos/a|b.mp4", "file", "videos/a|b.mp4"},
        {"subfile,,start,0,:/etc/passwd", "file:subfile,,start,0,:/etc/passwd", "file",
         "subfile,,start,0,:/etc/passwd"},
        {"file:///videos/my%20song.mp4", "file:/videos/my song.mp4", "file", "/videos/my song.mp4"},
        {"file://localhost/v.mp4", "file:/v.mp4", "file", "/v.mp4"},
        {"https://example.com/v.mp4?x=1", "https://example.com/v.mp4?x=1", "http,https,tcp,tls", ""},
        {"HTTP://127.0.0.1:8080/v", "HTTP://127.0.0.1:8080/v", "http,https,tcp,tls", ""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto source = Ffmpeg::ParseAddress(c.address, &error);
        // Asserted rather than expected, since the source is dereferenced below.
        ASSERT_TRUE(source) << c.address << ": " << error;
        EXPECT_EQ(source->input, c.input) << c.address;
        EXPECT_EQ(source->protocols, c.protocols) << c.address;
        EXPECT_EQ(source->path, c.path) << c.address;
        // The string_view makes this compare text; two bare char pointers would compare addresses.
        EXPECT_EQ(source->remote, std::string_view(c.protocols) != "file") << c.address;
    }
}

TEST(FfmpegAddress, OtherSchemesAndMalformedAddressesAreRefused) {
    for (const char* address :
         {"ftp://127.0.0.1/v.mp4", "rtmp://host/live", "concat:a.mp4|b.mp4", "data:,x", "tcp://127.0.0.1:9/",
          "file://elsewhere/v.mp4", "file:v.mp4", "http:/v.mp4", "https://", "/v.mp4\n-i", ""}) {
        std::string error;
        EXPECT_FALSE(Ffmpeg::ParseAddress(address, &error)) << address;
        EXPECT_FALSE(error.empty()) << address;
    }
}

TEST(FfmpegProbe, ReadsSizeRateLengthAndSound) {
    std::string error;
    // The sound comes first, so the picture must be found by its type and not its place. The
    // average rate of 0/0 is no rate, which leaves r_frame_rate, and the stream's 2.02 differs
    // from the container's 2.002 to show which length is taken.
    auto info = Ffmpeg::ParseProbe(R"({
        "streams": [
            {"codec_type": "audio", "duration": "2.02"},
            {"codec_type": "video", "width": 720, "height": 576, "sample_aspect_ratio": "16:15",
             "avg_frame_rate": "0/0", "r_frame_rate": "30000/1001", "nb_frames": "60"}
        ],
        "format": {"duration": "2.002000"}
    })",
                                   &error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->width, 720);
    // Pixels of 16:15 are wider than high: 720 * 16 / 15 = 768.
    EXPECT_EQ(info->displayWidth, 768);
    // Kept as a fraction, because 30000/1001 has no exact decimal form.
    EXPECT_EQ(info->rateNumerator, 30000);
    EXPECT_EQ(info->rateDenominator, 1001);
    EXPECT_EQ(info->frames, 60);
    EXPECT_DOUBLE_EQ(info->duration, 2.002);
    EXPECT_TRUE(info->hasAudio);

    // Scaled from the display width: 640 / 768 * 576 = 480. From the stored width of 720 it would
    // be 512.
    auto size = Ffmpeg::DecodedSize(*info, 640);
    EXPECT_EQ(size.width, 640);
    EXPECT_EQ(size.height, 480);
}

TEST(FfmpegProbe, SoundAloneOrNoAnswerIsNoVideo) {
    for (const char* json :
         {R"({"streams": [{"codec_type": "audio"}], "format": {"duration": "3"}})", "{}", "not json",
          R"({"streams": [{"codec_type": "video", "width": 0, "height": 0}]})"}) {
        std::string error;
        EXPECT_FALSE(Ffmpeg::ParseProbe(json, &error)) << json;
        EXPECT_FALSE(error.empty());
    }
}

TEST(FfmpegProbe, DecodedSizesAreEvenAndNeverWiderThanAsked) {
    struct Case {
        int width, height, displayWidth, maxWidth, expectedWidth, expectedHeight;
    };
    // In turn: shrunk to the limit; left alone, as small pictures are not enlarged; odd sides made
    // even; an odd limit of 401 lowered to 400; and a tall picture, where only the width is
    // limited and 1920 * 640 / 1080 = 1137.8 gives 1138.
    for (auto c : {Case{1920, 1080, 1920, 640, 640, 360}, Case{320, 240, 320, 640, 320, 240},
                   Case{321, 241, 321, 640, 320, 240}, Case{640, 480, 640, 401, 400, 300},
                   Case{1080, 1920, 1080, 640, 640, 1138}}) {
        Ffmpeg::MediaInfo info;
        info.width = c.width;
        info.height = c.height;
        info.displayWidth = c.displayWidth;
        auto size = Ffmpeg::DecodedSize(info, c.maxWidth);
        EXPECT_EQ(size.width, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.expectedHeight) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace Quenvar
