#include "engine/host/music/Mp3Header.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <string>

namespace Quenvar::Mp3Header {
namespace {

/// Kilobits a second by [MPEG-1 or not][layer - 1][index]; index 0 is the free format, 15 is no rate.
constexpr int Bitrates[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, -1},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, -1},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, -1},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1}}};
constexpr int SampleRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};

/// Where the first frame is looked for, past the leading tag; and how much of the file is read at each of
/// the places where a constant rate is checked.
constexpr std::size_t StartBytes = 64 * 1024;
constexpr std::size_t SampleBytes = 16 * 1024;
/// Frames whose rates are compared at each place after the start, where every frame read is.
constexpr int SampleFrames = 8;
/// How far the audio's size may stray from what the Xing header states before the header is not believed
/// (the file was cut short or added to since it was made): a part in a hundred.
constexpr off_t StrayDivisor = 100;

std::string ReadAt(int file, off_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = pread(file, bytes.data() + done, count - done, offset + off_t(done));
        if (got <= 0) break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return 0;
    auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return 0;
    auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

std::optional<Frame> ParseAt(const std::string& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return std::nullopt;
    return Parse(reinterpret_cast<const unsigned char*>(bytes.data() + at));
}

/// The first frame in `bytes` from `from` on that the frame after it confirms (same kind, right where the
/// first one ends), so that a stray pair of sync bytes in other data is not taken for one.
std::optional<std::size_t> FindFrame(const std::string& bytes, std::size_t from) {
    for (std::size_t at = from; at + 4 <= bytes.size(); ++at) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) continue;
        std::optional<Frame> frame = ParseAt(bytes, at);
        if (!frame || frame->bytes == 0) continue;
        std::optional<Frame> next = ParseAt(bytes, at + std::size_t(frame->bytes));
        if (next && next->version == frame->version && next->layer == frame->layer &&
            next->sampleRate == frame->sampleRate)
            return at;
    }
    return std::nullopt;
}

/// Adds the rates of up to `count` frames in a row from `at` to `rates`; false when the run breaks before
/// the end of `bytes` (damage, or a stretch that is not audio).
bool CollectRates(const std::string& bytes, std::size_t at, int count, std::set<int>& rates) {
    for (int i = 0; i < count && at + 4 <= bytes.size(); ++i) {
        std::optional<Frame> frame = ParseAt(bytes, at);
        if (!frame || frame->bytes == 0) return false;
        rates.insert(frame->bitrateKbps);
        at += std::size_t(frame->bytes);
    }
    return true;
}

/// The end of the audio: before an ID3v1 tag and an APEv2 tag, the ones that songs end with.
off_t AudioEnd(int file, off_t size) {
    off_t end = size;
    if (end >= 128 && ReadAt(file, end - 128, 3) == "TAG") end -= 128;
    if (end >= 32) {
        std::string footer = ReadAt(file, end - 32, 32);
        if (footer.size() == 32 && footer.compare(0, 8, "APETAGEX") == 0) {
            off_t tag = off_t(LittleEndian(footer, 12));
            bool header = LittleEndian(footer, 20) & 0x80000000u;
            tag += header ? 32 : 0;
            if (tag <= end) end -= tag;
        }
    }
    return end;
}

std::int32_t Milliseconds(std::int64_t samples, int sampleRate) {
    double milliseconds = double(samples) * 1000.0 / double(sampleRate) + 0.5;
    return std::int32_t(std::min(milliseconds, double(std::numeric_limits<std::int32_t>::max())));
}

/// The length an Xing or Info header states; `found` tells whether there was one at all.
std::optional<std::int32_t> FromXing(const std::string& start, std::size_t first, const Frame& frame,
                                     off_t audioBytes, bool& found) {
    int sideInfo = frame.version == 1 ? (frame.mono ? 17 : 32) : (frame.mono ? 9 : 17);
    std::size_t at = first + 4 + std::size_t(sideInfo);
    if (frame.layer != 3 || at + 8 > start.size()) return std::nullopt;
    std::string tag = start.substr(at, 4);
    if (tag != "Xing" && tag != "Info") return std::nullopt;
    found = true;
    std::uint32_t flags = BigEndian(start, at + 4);
    std::size_t field = at + 8;
    std::int64_t frames = 0, streamBytes = 0;
    if (flags & 1) frames = BigEndian(start, field), field += 4;
    if (flags & 2) streamBytes = BigEndian(start, field), field += 4;
    if (flags & 4) field += 100;
    if (flags & 8) field += 4;
    if (frames <= 0) return std::nullopt;
    // A file cut short, or grown, since its header was written: the header's count is not this file's.
    if (streamBytes > 0 && std::abs(streamBytes - std::int64_t(audioBytes)) > audioBytes / StrayDivisor)
        return std::nullopt;
    std::int64_t samples = frames * frame.samples;
    // The encoder's extension names its delay and padding, which do not play: nine bytes of its name,
    // then at 21 two numbers of twelve bits.
    if (field + 24 <= start.size() && std::isalpha(static_cast<unsigned char>(start[field]))) {
        auto byte = [&](std::size_t i) { return std::int64_t(static_cast<unsigned char>(start[field + i])); };
        std::int64_t delay = byte(21) << 4 | byte(22) >> 4;
        std::int64_t padding = (byte(22) & 0x0F) << 8 | byte(23);
        if (delay + padding < samples) samples -= delay + padding;
    }
    return Milliseconds(samples, frame.sampleRate);
}

/// The length a VBRI header states; `found` tells whether there was one.
std::optional<std::int32_t> FromVbri(const std::string& start, std::size_t first, const Frame& frame,
                                     off_t audioBytes, bool& found) {
    std::size_t at = first + 4 + 32;
    if (at + 18 > start.size() || start.compare(at, 4, "VBRI") != 0) return std::nullopt;
    found = true;
    std::int64_t streamBytes = BigEndian(start, at + 10);
    std::int64_t frames = BigEndian(start, at + 14);
    if (frames <= 0) return std::nullopt;
    if (streamBytes > 0 && std::abs(streamBytes - std::int64_t(audioBytes)) > audioBytes / StrayDivisor)
        return std::nullopt;
    return Milliseconds(frames * frame.samples, frame.sampleRate);
}

}  // namespace

std::optional<Frame> Parse(const unsigned char* bytes) {
    if (bytes[0] != 0xFF || (bytes[1] & 0xE0) != 0xE0) return std::nullopt;
    int versionBits = bytes[1] >> 3 & 3, layerBits = bytes[1] >> 1 & 3;
    int rateIndex = bytes[2] >> 4, sampleIndex = bytes[2] >> 2 & 3;
    if (versionBits == 1 || layerBits == 0 || rateIndex == 15 || sampleIndex == 3) return std::nullopt;
    Frame frame;
    frame.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 3;
    frame.layer = 4 - layerBits;
    frame.bitrateKbps = Bitrates[frame.version == 1 ? 0 : 1][frame.layer - 1][rateIndex];
    frame.sampleRate = SampleRates[frame.version - 1][sampleIndex];
    frame.mono = (bytes[3] >> 6) == 3;
    int padding = bytes[2] >> 1 & 1;
    frame.samples = frame.layer == 1 ? 384 : frame.layer == 2 || frame.version == 1 ? 1152 : 576;
    if (frame.bitrateKbps > 0) {
        int bits = frame.bitrateKbps * 1000;
        frame.bytes = frame.layer == 1 ? (12 * bits / frame.sampleRate + padding) * 4
                                       : frame.samples / 8 * bits / frame.sampleRate + padding;
    }
    return frame;
}

std::optional<std::int32_t> LengthMilliseconds(int file, off_t size) {
    // Past the leading tag, whose size its header gives (seven bits a byte).
    off_t audioStart = 0;
    std::string header = ReadAt(file, 0, 10);
    if (header.size() == 10 && header.compare(0, 3, "ID3") == 0) {
        for (int i = 6; i < 10; ++i)
            audioStart = audioStart << 7 | (static_cast<unsigned char>(header[i]) & 0x7F);
        audioStart += (static_cast<unsigned char>(header[5]) & 0x10) ? 20 : 10;
    }
    off_t audioEnd = AudioEnd(file, size);
    if (audioStart >= audioEnd) return std::nullopt;
    // Never past the audio's end, where a tag would read as a broken frame.
    std::string start =
        ReadAt(file, audioStart, std::size_t(std::min(off_t(StartBytes), audioEnd - audioStart)));
    std::optional<std::size_t> found = FindFrame(start, 0);
    if (!found) return std::nullopt;
    std::size_t first = *found;
    Frame frame = *ParseAt(start, first);
    off_t audioBytes = audioEnd - audioStart - off_t(first);

    bool xing = false, vbri = false;
    if (auto length = FromXing(start, first, frame, audioBytes, xing)) return length;
    if (auto length = FromVbri(start, first, frame, audioBytes, vbri)) return length;
    // A VBRI header without a usable count is a varying rate for sure.
    if (vbri) return std::nullopt;
    // An Info frame without a count still starts the file; the audio is what follows it.
    std::size_t audio = xing ? first + std::size_t(frame.bytes) : first;

    // No count: the length follows from the size only at one rate throughout, checked over the whole start
    // (the whole of a short song) and at a few places further in, and near the end.
    std::set<int> rates;
    if (!CollectRates(start, audio, std::numeric_limits<int>::max(), rates)) return std::nullopt;
    off_t from = audioStart + off_t(audio), span = audioEnd - from;
    if (span > off_t(StartBytes)) {
        for (off_t place : {from + span / 4, from + span / 2, from + span * 3 / 4,
                            std::max(from, audioEnd - off_t(SampleBytes))}) {
            std::string sample =
                ReadAt(file, place, std::size_t(std::min(off_t(SampleBytes), audioEnd - place)));
            std::optional<std::size_t> at = FindFrame(sample, 0);
            if (!at || !CollectRates(sample, *at, SampleFrames, rates)) return std::nullopt;
        }
    }
    if (rates.size() != 1 || *rates.begin() <= 0) return std::nullopt;
    return std::int32_t(std::min<std::int64_t>(std::int64_t(span) * 8 / *rates.begin(),
                                               std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Quenvar::Mp3Header
