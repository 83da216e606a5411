/*
 * Builds the command lines for ffmpeg and ffprobe and reads back their text, starting no program
 * itself. An address first becomes a Source, whose input and protocol list every command line here
 * that opens media then carries. The probe's JSON becomes a MediaInfo, from which the decoding
 * size is worked out, and that size and the frame rate go into the arguments for raw pictures. The
 * functions share no changing state, so their order is set only by what each takes from the one
 * before. The parsers report bad input by an empty result and an optional reason.
 */
#include "engine/video/Ffmpeg.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Quenvar::Ffmpeg {
namespace {

constexpr const char* LocalProtocols = "file";
// ffmpeg checks the list for nested protocols too: https runs over tls and tcp, so both must stand
// here. "file" is left out, so a remote address cannot lead to a local file.
constexpr const char* RemoteProtocols = "http,https,tcp,tls";
/// A stalled server fails the read after this long instead of holding the player for ever (microseconds).
constexpr const char* NetworkTimeout = "15000000";

// The nullopt_t it returns converts to any optional, so each parser can refuse in one return
// statement. A null `error` drops the message.
std::nullopt_t Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// The scheme before the first ':', when the address starts with one ("http" in "http://…").
std::optional<std::string_view> SchemeOf(std::string_view address) {
    // The cast matters: a byte above 0x7F is negative where char is signed, and the cctype
    // functions are undefined for such values.
    if (address.empty() || !std::isalpha(static_cast<unsigned char>(address[0]))) return std::nullopt;
    for (std::size_t i = 1; i < address.size(); ++i) {
        char c = address[i];
        if (c == ':') return address.substr(0, i);
        // A character no scheme may hold before the first ':' makes the text a plain path: "my
        // clip:1.mp4" stops at the space and has no scheme, while "clip:1.mp4" has the scheme
        // "clip".
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must exist: in "a%4" the '%' is at 1 and 1 + 2 reaches the size 3, so it is
        // refused. Past this check stoi always gets two hex digits and cannot throw.
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return std::nullopt;
        decoded += char(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return decoded;
}

/// "30000/1001" or "25"; nothing for "0/0" and the like.
std::optional<std::pair<int, int>> Rate(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    std::string text = value.get<std::string>();
    int numerator = 0, denominator = 1;
    auto slash = text.find('/');
    try {
        // Without a slash `find` gives npos, so substr takes the whole text and the denominator
        // stays 1. Text that is no number, or too large for an int, throws and ends as no rate.
        numerator = std::stoi(text.substr(0, slash));
        if (slash != std::string::npos) denominator = std::stoi(text.substr(slash + 1));
    } catch (...) {
        return std::nullopt;
    }
    if (numerator <= 0 || denominator <= 0) return std::nullopt;
    return std::pair{numerator, denominator};
}

/// ffprobe writes numbers as strings ("2.000000"); absent or "N/A" gives 0.
double Number(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) return 0;
    if (found->is_number()) return found->get<double>();
    if (!found->is_string()) return 0;
    try {
        // stod also accepts "inf" and "nan", so a caller that needs a finite number has to check
        // for it.
        return std::stod(found->get<std::string>());
    } catch (...) {
        return 0;
    }
}

int EvenAtLeastTwo(double value) {
    return std::max(2, int(std::lround(value / 2)) * 2);
}

}  // namespace

std::optional<Source> ParseAddress(std::string_view address, std::string* error) {
    Source source;
    if (address.empty()) return Fail(error, "no address was given");
    // Taken as unsigned char, so that the bytes of UTF-8 names, 0x80 and up, do not count as
    // control characters.
    if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        return Fail(error, "the address holds control characters");
    auto scheme = SchemeOf(address);
    if (!scheme) {
        source.path = std::string(address);
    } else if (std::string name = Lower(*scheme); name == "http" || name == "https") {
        if (!address.substr(scheme->size()).starts_with("://") || address.size() <= scheme->size() + 3)
            return Fail(error, fmt::format("'{}' is not a web address", address));
        source.input = std::string(address);
        source.protocols = RemoteProtocols;
        source.remote = true;
        return source;
    } else if (name == "file") {
        std::string_view rest = address.substr(scheme->size() + 1);
        if (!rest.starts_with("//")) return Fail(error, fmt::format("'{}' is no file address", address));
        rest.remove_prefix(2);
        // The host part may only name this machine.
        if (rest.starts_with("localhost/")) rest.remove_prefix(9);
        if (!rest.starts_with('/'))
            return Fail(error, fmt::format("'{}' names a file on another machine", address));
        auto path = PercentDecoded(rest);
        // "%00" passes the control character check above, as it is decoded only here. A NUL would
        // cut the path short once it is handed over as a C string.
        if (!path || path->find('\0') != std::string::npos)
            return Fail(error, fmt::format("'{}' is malformed", address));
        source.path = *path;
    } else {
        return Fail(error, fmt::format("addresses of the scheme '{}' are refused", *scheme));
    }
    // The "file:" prefix keeps a path that starts with '-' or holds a ':' from being read as an option or a
    // protocol.
    source.input = "file:" + source.path;
    source.protocols = LocalProtocols;
    return source;
}

FrameSize DecodedSize(const MediaInfo& info, int maxWidth) {
    int shown = info.displayWidth > 0 ? info.displayWidth : info.width;
    if (shown <= 0 || info.height <= 0) return {};
    double width = std::min(double(shown), double(std::max(2, maxWidth)));
    // The width rounds down, so that a picture is never made wider than it is or than asked.
    int even = std::max(2, int(width) / 2 * 2);
    // The height follows from the rounded width, to keep the shape. A picture shown as 768x576
    // with `maxWidth` 500 gives 576 * 500 / 768 = 375, rounded to the even 376.
    return {even, EvenAtLeastTwo(double(info.height) * even / shown)};
}

std::vector<std::string> ProbeArguments(const Source& source) {
    std::vector<std::string> arguments = {ProbeProgram, "-v", "error", "-protocol_whitelist",
                                          source.protocols};
    if (source.remote) arguments.insert(arguments.end(), {"-rw_timeout", NetworkTimeout});
    arguments.insert(arguments.end(),
                     {"-show_entries",
                      "format=duration:stream=codec_type,width,height,avg_frame_rate,r_frame_rate,nb_frames,"
                      "duration,sample_aspect_ratio",
                      "-of", "json", "-i", source.input});
    return arguments;
}

std::optional<MediaInfo> ParseProbe(std::string_view json, std::string* error) {
    // With exceptions turned off, broken JSON comes back as a discarded value, tested next.
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return Fail(error, "the probe gave no readable answer");
    MediaInfo info;
    const nlohmann::json* picture = nullptr;
    if (auto streams = parsed.find("streams"); streams != parsed.end() && streams->is_array())
        for (const auto& stream : *streams) {
            if (!stream.is_object()) continue;
            std::string type = stream.value("codec_type", "");
            if (type == "audio") info.hasAudio = true;
            // The first video stream with a width wins. The pointer leads into `parsed`, which
            // must stay alive and unchanged while it is used. The loop goes on after a match,
            // since a sound stream may come later.
            if (type == "video" && !picture && stream.value("width", 0) > 0) picture = &stream;
        }
    if (!picture) return Fail(error, "it holds no picture");

    info.width = picture->value("width", 0);
    info.height = picture->value("height", 0);
    if (info.width <= 0 || info.height <= 0 || info.width > 16384 || info.height > 16384)
        return Fail(error, fmt::format("its picture of {}x{} cannot be shown", info.width, info.height));
    info.displayWidth = info.width;
    if (auto aspect = picture->find("sample_aspect_ratio"); aspect != picture->end() && aspect->is_string()) {
        std::string text = aspect->get<std::string>();
        int a = 0, b = 0;
        // Pixels of 16:15 show a stored width of 720 as 720 * 16 / 15 = 768. An unknown "0:1", or
        // a ratio beyond 100 to 1 either way, leaves the stored width.
        if (std::sscanf(text.c_str(), "%d:%d", &a, &b) == 2 && a > 0 && b > 0 && a <= 100 * b && b <= 100 * a)
            info.displayWidth = int(std::lround(double(info.width) * a / b));
    }
    auto rate = Rate(picture->value("avg_frame_rate", nlohmann::json()));
    if (!rate) rate = Rate(picture->value("r_frame_rate", nlohmann::json()));
    // A still picture or a stream that does not say: frames as a common video has them.
    if (!rate || double(rate->first) / rate->second > 1000) rate = std::pair{25, 1};
    info.rateNumerator = rate->first;
    info.rateDenominator = rate->second;
    info.frames = std::int64_t(Number(*picture, "nb_frames"));
    info.duration = 0;
    if (auto format = parsed.find("format"); format != parsed.end() && format->is_object())
        info.duration = Number(*format, "duration");
    if (info.duration <= 0) info.duration = Number(*picture, "duration");
    // Zero stands for an unknown length, so a value that is not finite is turned into it as well.
    if (!std::isfinite(info.duration) || info.duration < 0) info.duration = 0;
    return info;
}

std::vector<std::string> Head() {
    return {Program, "-nostdin", "-hide_banner", "-loglevel", "error"};
}

void AddInput(std::vector<std::string>& arguments, const Source& source, double start) {
    // ffmpeg applies such options to the next input named, so all of them must come before `-i`.
    arguments.insert(arguments.end(), {"-protocol_whitelist", source.protocols});
    if (source.remote) arguments.insert(arguments.end(), {"-rw_timeout", NetworkTimeout});
    // Before the input: a fast seek to the key frame before, then exact by decoding up to the time.
    if (start > 0) arguments.insert(arguments.end(), {"-ss", fmt::format("{:.3f}", start)});
    arguments.insert(arguments.end(), {"-i", source.input});
}

std::vector<std::string> PictureArguments(const Source& source, double start, FrameSize size,
                                          int rateNumerator, int rateDenominator) {
    auto arguments = Head();
    AddInput(arguments, source, start);
    // The output has no headers, so a reader must cut it by size: 1280x720 in RGBA is 1280 * 720 *
    // 4 = 3686400 bytes a frame. `-r` repeats or drops frames to hold a constant rate, so a
    // frame's time follows from its number. `setsar=1` marks the pixels as square, the scaling
    // having already applied the shown shape.
    arguments.insert(
        arguments.end(),
        {"-map", "0:v:0", "-an", "-sn", "-dn", "-vf",
         fmt::format("scale={}:{}:flags=bilinear,setsar=1", size.width, size.height), "-pix_fmt", "rgba",
         "-r", fmt::format("{}/{}", rateNumerator, rateDenominator), "-f", "rawvideo", "pipe:1"});
    return arguments;
}

std::vector<std::string> SoundArguments(const Source& source, double start, int sampleRate) {
    auto arguments = Head();
    AddInput(arguments, source, start);
    // The map has no '?', so ffmpeg fails on a source without sound; `hasAudio` tells beforehand.
    // Each moment takes 2 floats, 8 bytes, so 48000 Hz gives 384000 bytes a second.
    arguments.insert(arguments.end(), {"-map", "0:a:0", "-vn", "-sn", "-dn", "-ac", "2", "-ar",
                                       std::to_string(sampleRate), "-f", "f32le", "pipe:1"});
    return arguments;
}

std::string LastLine(std::string_view errors) {
    // Trailing line ends go first, or "a\nb\n" would give an empty line instead of "b". Blank
    // input gives an empty string, for which DecoderPipe puts the exit status in its message.
    while (!errors.empty() && (errors.back() == '\n' || errors.back() == '\r' || errors.back() == ' '))
        errors.remove_suffix(1);
    auto newline = errors.find_last_of('\n');
    return std::string(newline == std::string_view::npos ? errors : errors.substr(newline + 1));
}

}  // namespace Quenvar::Ffmpeg
