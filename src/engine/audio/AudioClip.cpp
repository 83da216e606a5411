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

// How far into a file to look for MPEG frames behind junk (a damaged download, a foreign tag).
constexpr std::size_t MpegSearchBytes = 64 * 1024;

/// The length in bytes of the MPEG audio frame whose header starts `bytes`; 0 when it is no frame header
/// (wrong sync, a reserved field, or a free bit rate, which gives no length).
std::size_t MpegFrameLength(std::string_view bytes) {
    if (bytes.size() < 4) return 0;
    auto byte = [&](int i) { return static_cast<unsigned char>(bytes[std::size_t(i)]); };
    if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0) return 0;
    int version = (byte(1) >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    int layer = 4 - ((byte(1) >> 1) & 3);
    int bitRateIndex = byte(2) >> 4;
    int rateIndex = (byte(2) >> 2) & 3;
    if (version == 1 || layer == 4 || bitRateIndex == 0 || bitRateIndex == 15 || rateIndex == 3) return 0;
    static constexpr int BitRates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // 1, layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // 1, layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // 1, layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // 2 and 2.5, layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // 2 and 2.5, layers II, III
    };
    static constexpr int Rates[3] = {44100, 48000, 32000};
    bool first = version == 3;
    int table = first ? layer - 1 : (layer == 1 ? 3 : 4);
    int bitRate = BitRates[table][bitRateIndex] * 1000;
    int rate = Rates[rateIndex] >> (first ? 0 : version == 2 ? 1 : 2);
    int padding = (byte(2) >> 1) & 1;
    if (layer == 1) return std::size_t((12 * bitRate / rate + padding) * 4);
    return std::size_t((layer == 3 && !first ? 72 : 144) * bitRate / rate + padding);
}

/// Whether the bytes hold MPEG audio: a frame whose length leads to another frame header, near the start.
bool HoldsMpegFrames(std::string_view bytes) {
    std::size_t end = std::min(bytes.size(), MpegSearchBytes);
    for (std::size_t at = bytes.find('\xFF'); at < end; at = bytes.find('\xFF', at + 1)) {
        std::size_t length = MpegFrameLength(bytes.substr(at));
        if (length && MpegFrameLength(bytes.substr(std::min(bytes.size(), at + length)))) return true;
    }
    return false;
}

std::optional<AudioClip::Format> Sniff(std::string_view bytes) {
    if (bytes.starts_with("OggS")) return AudioClip::Format::Vorbis;
    if (bytes.starts_with("ID3") || HoldsMpegFrames(bytes)) return AudioClip::Format::Mp3;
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
        // The first stream, opened while the clip is made, finds the length; later ones take it from there.
        case Format::Mp3: return ClipStreams::OpenMp3(data->bytes, data->name, data->frames);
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
