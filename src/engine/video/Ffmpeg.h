#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The argument lists that the video player starts the `ffmpeg` and `ffprobe` programs
/// with, and the reading of what they answer. Addresses are checked here, once: only local files and
/// http(s) addresses are taken, and each program may open only the protocols its address needs, so that
/// a remote playlist cannot make it read a local file, nor a local one reach the network.
namespace Quenvar::Ffmpeg {

inline constexpr const char* Program = "ffmpeg";
inline constexpr const char* ProbeProgram = "ffprobe";

/// An address that may be opened, in the form the programs take it.
struct Source {
    /// What follows `-i`: "file:" and a path, or the http(s) address.
    std::string input;
    /// The value of `-protocol_whitelist`.
    std::string protocols;
    bool remote = false;
    /// The local file, for a local source.
    std::string path;
};

/// A local path, a `file://` address or an http(s) address. Nothing, and the reason in `error`, for any
/// other scheme or a malformed address.
std::optional<Source> ParseAddress(std::string_view address, std::string* error = nullptr);

/// What the probe found in a video.
struct MediaInfo {
    /// The picture as stored, and as it is shown (its pixels need not be square).
    int width = 0;
    int height = 0;
    int displayWidth = 0;
    /// Frames per second, as a fraction.
    int rateNumerator = 0;
    int rateDenominator = 1;
    /// Seconds; 0 when the container does not say (a live stream).
    double duration = 0;
    /// The stream's own count, or 0 when it does not say.
    std::int64_t frames = 0;
    bool hasAudio = false;

    double FrameRate() const { return rateDenominator > 0 ? double(rateNumerator) / rateDenominator : 0; }
};

/// The size frames are decoded at: the shown shape, no wider than `maxWidth`, both sides even.
struct FrameSize {
    int width = 0;
    int height = 0;
};
FrameSize DecodedSize(const MediaInfo& info, int maxWidth);

/// `ffprobe`, answering in JSON on its output.
std::vector<std::string> ProbeArguments(const Source& source);
/// Reads the probe's answer. Nothing, and the reason in `error`, when it holds no picture.
std::optional<MediaInfo> ParseProbe(std::string_view json, std::string* error = nullptr);

/// Raw RGBA frames of `size` at `rateNumerator/rateDenominator` per second from `start` seconds on,
/// one after the other on the output.
std::vector<std::string> PictureArguments(const Source& source, double start, FrameSize size,
                                          int rateNumerator, int rateDenominator);
/// The first sound track from `start` seconds on, as interleaved 32-bit float stereo at `sampleRate`.
std::vector<std::string> SoundArguments(const Source& source, double start, int sampleRate);

/// The start of every `ffmpeg` command line: quiet, no keyboard, errors only on standard error.
std::vector<std::string> Head();
/// `-protocol_whitelist`, the network time-out for remote sources, `-ss` when `start` is past 0, `-i`.
void AddInput(std::vector<std::string>& arguments, const Source& source, double start);

/// The last non-empty line a program wrote to its standard error, for messages.
std::string LastLine(std::string_view errors);

}  // namespace Quenvar::Ffmpeg
