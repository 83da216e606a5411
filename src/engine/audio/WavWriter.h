#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

namespace Quenvar {

/// Writes 32-bit float samples to a WAV file as they come. The header is brought up to date after each
/// append, so the file is whole at any moment, even if the program stops without closing it.
class WavWriter {
public:
    /// Nothing, and a log line, when the file cannot be made.
    static std::unique_ptr<WavWriter> Create(const std::filesystem::path& path, int sampleRate, int channels);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Adds interleaved samples; false once a write has failed (which is logged once).
    bool Append(std::span<const float> interleaved);
    std::int64_t Frames() const { return frames; }

private:
    WavWriter(std::FILE* file, std::filesystem::path path, int sampleRate, int channels);
    bool WriteHeader();

    std::FILE* file;
    std::filesystem::path path;
    int sampleRate;
    int channels;
    std::int64_t frames = 0;
    bool failed = false;
};

}  // namespace Quenvar
