#include "engine/audio/AudioClip.h"

#include "engine/Log.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/ClipStream.h"
#include "engine/io/Files.h"

namespace Quenvar {

struct AudioClip::Data {
    std::string name;
    Format format = Format::Pcm;
    /// The file's bytes, for the compressed formats.
    std::string bytes;
    /// The samples, for `Pcm`.
    std::vector<float> samples;
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0;
};

namespace {

// Beyond these a file is surely damaged, and the mixer's arithmetic would not hold.
constexpr int MaxChannels = 8;
constexpr int MinSampleRate = 1000;
constexpr int MaxSampleRate = 384000;

/// Whether four bytes are an MPEG audio frame header: the sync bits, and no reserved value in the version,
/// layer, bit-rate or sample-rate fields.
bool IsMpegFrameHeader(std::string_view bytes) {
    if (bytes.size() < 4) return false;
    auto byte = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0) return false;
    bool reservedVersion = ((byte(1) >> 3) & 3) == 1;
    bool reservedLayer = ((byte(1) >> 1) & 3) == 0;
    bool badBitRate = (byte(2) >> 4) == 15;
    bool reservedRate = ((byte(2) >> 2) & 3) == 3;
    return !reservedVersion && !reservedLayer && !badBitRate && !reservedRate;
}

std::optional<AudioClip::Format> Sniff(std::string_view bytes) {
    if (bytes.starts_with("OggS")) return AudioClip::Format::Vorbis;
    if (bytes.starts_with("ID3") || IsMpegFrameHeader(bytes)) return AudioClip::Format::Mp3;
    return std::nullopt;
}

}  // namespace

std::optional<AudioClip> AudioClip::FromBytes(std::string bytes, std::string name) {
    auto format = Sniff(bytes);
    if (!format) {
        Log::Warning("Cannot decode the clip '{}': it is neither MP3 nor Ogg Vorbis", name);
        return std::nullopt;
    }
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    data->format = *format;
    data->bytes = std::move(bytes);
    auto stream = AudioClip(data).OpenStream();
    if (!stream) return std::nullopt;
    auto streamFormat = stream->GetFormat();
    if (streamFormat.channels < 1 || streamFormat.channels > MaxChannels ||
        streamFormat.sampleRate < MinSampleRate || streamFormat.sampleRate > MaxSampleRate) {
        Log::Warning("Cannot decode the clip '{}': {} channels at {} Hz", data->name, streamFormat.channels,
                     streamFormat.sampleRate);
        return std::nullopt;
    }
    data->sampleRate = streamFormat.sampleRate;
    data->channels = streamFormat.channels;
    data->frames = streamFormat.frames;
    return AudioClip(std::move(data));
}

std::optional<AudioClip> AudioClip::FromFile(const std::filesystem::path& path) {
    auto bytes = Files::Read(path);
    if (!bytes) {
        Log::Warning("Cannot read the clip '{}'", path.string());
        return std::nullopt;
    }
    return FromBytes(std::move(*bytes), path.string());
}

AudioClip AudioClip::FromSamples(std::vector<float> interleaved, int sampleRate, int channels,
                                 std::string name) {
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    data->format = Format::Pcm;
    data->sampleRate = sampleRate;
    data->channels = channels;
    data->frames = std::int64_t(interleaved.size()) / channels;
    interleaved.resize(std::size_t(data->frames * channels));
    data->samples = std::move(interleaved);
    return AudioClip(std::move(data));
}

std::unique_ptr<ClipStream> AudioClip::OpenStream() const {
    switch (data->format) {
        case Format::Mp3: return ClipStreams::OpenMp3(data->bytes, data->name);
        case Format::Vorbis: return ClipStreams::OpenVorbis(data->bytes, data->name);
        case Format::Pcm: return ClipStreams::OpenPcm(data->samples, data->sampleRate, data->channels);
    }
    return nullptr;
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

AudioClip::Format AudioClip::GetFormat() const {
    return data ? data->format : Format::Pcm;
}
int AudioClip::SampleRate() const {
    return data ? data->sampleRate : 0;
}
int AudioClip::Channels() const {
    return data ? data->channels : 0;
}
std::int64_t AudioClip::Frames() const {
    return data ? data->frames : 0;
}
double AudioClip::Length() const {
    return data ? double(data->frames) / data->sampleRate : 0.0;
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> samples(std::size_t(Frames() * Channels()));
    if (!GetData(samples, 0)) return {};
    return samples;
}

bool AudioClip::GetData(std::span<float> out, std::int64_t frameOffset) const {
    if (!data) return false;
    std::int64_t frames = std::int64_t(out.size()) / data->channels;
    if (frameOffset < 0 || frameOffset + frames > data->frames) return false;
    auto decoder = AudioDecoder::Open(*this);
    if (!decoder || !decoder->Seek(frameOffset)) return false;
    return decoder->Read(out.first(std::size_t(frames * data->channels))) == frames;
}

}  // namespace Quenvar
