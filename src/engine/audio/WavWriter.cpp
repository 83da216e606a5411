/*
 * Records interleaved float samples behind a fixed 58-byte header, written first for zero frames
 * and rewritten in place after each append. `Append` adds samples at the end and counts them, then
 * `WriteHeader` derives the sizes from `frames` and flushes. The first failure sets `failed`,
 * after which appends are refused; the destructor still tries the header once more before it
 * closes the file.
 */
#include "engine/audio/WavWriter.h"

#include <array>
#include <cstring>

#include "engine/Log.h"

namespace Quenvar {
namespace {

// RIFF header, "fmt " chunk for IEEE float (which asks for a "fact" chunk too), then the "data" chunk.
constexpr std::size_t HeaderBytes = 58;
constexpr std::uint16_t FloatFormat = 3;

// Lowest byte first, as WAV asks, whatever the machine's own order: 58 in 4 bytes is 3A 00 00 00.
void Put(std::array<unsigned char, HeaderBytes>& header, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        header[at + std::size_t(i)] = static_cast<unsigned char>(value >> (8 * i));
}

void Put(std::array<unsigned char, HeaderBytes>& header, std::size_t at, const char* text) {
    std::memcpy(header.data() + at, text, 4);
}

}  // namespace

std::unique_ptr<WavWriter> WavWriter::Create(const std::filesystem::path& path, int sampleRate,
                                             int channels) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::Error("Cannot make the recording '{}': {}", path.string(), std::strerror(errno));
        return nullptr;
    }
    std::unique_ptr<WavWriter> writer(new WavWriter(file, path, sampleRate, channels));
    if (!writer->WriteHeader()) return nullptr;
    return writer;
}

WavWriter::WavWriter(std::FILE* file, std::filesystem::path path, int sampleRate, int channels)
    : file(file), path(std::move(path)), sampleRate(sampleRate), channels(channels) {}

WavWriter::~WavWriter() {
    WriteHeader();
    std::fclose(file);
}

bool WavWriter::Append(std::span<const float> interleaved) {
    if (failed) return false;
    // `WriteHeader` leaves the file position just after the header, so each append must go back to
    // the end or it would overwrite earlier samples.
    if (std::fseek(file, 0, SEEK_END) != 0 ||
        std::fwrite(interleaved.data(), sizeof(float), interleaved.size(), file) != interleaved.size()) {
        failed = true;
        Log::Error("Cannot write the recording '{}': {}", path.string(), std::strerror(errno));
        return false;
    }
    // Counted only after the whole write succeeded, so the header does not claim samples from a
    // failed one.
    frames += std::int64_t(interleaved.size()) / channels;
    return WriteHeader();
}

bool WavWriter::WriteHeader() {
    std::uint32_t dataBytes = std::uint32_t(frames * channels * std::int64_t(sizeof(float)));
    std::uint32_t blockAlign = std::uint32_t(channels) * sizeof(float);
    std::array<unsigned char, HeaderBytes> header{};
    Put(header, 0, "RIFF");
    // The RIFF size leaves out the first 8 bytes: 480 stereo frames are 3840 data bytes, which
    // gives 3890 here.
    Put(header, 4, std::uint32_t(HeaderBytes - 8 + dataBytes), 4);
    Put(header, 8, "WAVE");
    Put(header, 12, "fmt ");
    Put(header, 16, 18, 4);
    Put(header, 20, FloatFormat, 2);
    Put(header, 22, std::uint32_t(channels), 2);
    Put(header, 24, std::uint32_t(sampleRate), 4);
    Put(header, 28, std::uint32_t(sampleRate) * blockAlign, 4);
    Put(header, 32, blockAlign, 2);
    Put(header, 34, 32, 2);
    Put(header, 36, 0, 2);
    Put(header, 38, "fact");
    Put(header, 42, 4, 4);
    Put(header, 46, std::uint32_t(frames), 4);
    Put(header, 50, "data");
    Put(header, 54, dataBytes, 4);
    if (std::fseek(file, 0, SEEK_SET) != 0 ||
        std::fwrite(header.data(), 1, HeaderBytes, file) != HeaderBytes || std::fflush(file) != 0) {
        // The destructor comes through here after a failed append too; the check keeps that to one
        // log line.
        if (!failed) Log::Error("Cannot write the recording '{}': {}", path.string(), std::strerror(errno));
        failed = true;
        return false;
    }
    return true;
}

}  // namespace Quenvar
