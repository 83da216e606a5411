#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quenvar {

/// A piece of sound, immutable once made. Songs stay compressed in memory and are decoded as they play, so
/// a clip costs what its file costs. A clip is a small handle: copies share one state, any thread may read
/// it, and the state goes when the last copy does.
class ClipStream;

class AudioClip {
public:
    enum class Format { Mp3, Vorbis, Pcm };

    /// No clip: plays nothing, and is false.
    AudioClip() = default;

    /// A clip from a file's bytes; MP3 or Ogg Vorbis, told apart by their first bytes. Damaged or unknown
    /// bytes give nothing, and the reason is logged. `name` is for log lines.
    static std::optional<AudioClip> FromBytes(std::string bytes, std::string name = {});
    /// The same from a file on disk.
    static std::optional<AudioClip> FromFile(const std::filesystem::path& path);
    /// A clip of samples already decoded, channels interleaved.
    static AudioClip FromSamples(std::vector<float> interleaved, int sampleRate, int channels,
                                 std::string name = {});

    explicit operator bool() const { return data != nullptr; }
    /// Whether both are the same clip (not merely equal sound).
    bool operator==(const AudioClip& other) const { return data == other.data; }

    const std::string& Name() const;
    Format GetFormat() const;
    int SampleRate() const;
    int Channels() const;
    /// Samples per channel.
    std::int64_t Frames() const;
    /// In seconds.
    double Length() const;

    /// Every sample, channels interleaved: `Frames() * Channels()` values. Empty for no clip.
    std::vector<float> Samples() const;
    /// Fills `out` with interleaved samples from `frameOffset` on; false when that range is not in the clip.
    bool GetData(std::span<float> out, std::int64_t frameOffset) const;

private:
    friend class AudioDecoder;
    struct Data;
    explicit AudioClip(std::shared_ptr<const Data> data) : data(std::move(data)) {}

    /// A fresh stream over the clip's bytes, at its start; null when they no longer decode.
    std::unique_ptr<ClipStream> OpenStream() const;

    std::shared_ptr<const Data> data;
};

}  // namespace Quenvar
