#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Quenvar {

/// One codec's decoder over bytes that stay alive for as long as it does. Internal to the audio folder:
/// callers use `AudioDecoder`, which adds the clip's exact length on top.
class ClipStream {
public:
    struct Format {
        int sampleRate = 0;
        int channels = 0;
        /// Samples per channel, exact (MP3s are scanned to the end, so a VBR file without a header is right).
        std::int64_t frames = 0;
    };

    virtual ~ClipStream() = default;

    virtual Format GetFormat() const = 0;
    /// Decodes up to `out.size() / channels` frames, channels interleaved. Returns the frames written; fewer
    /// only at the end of the stream or where the data is damaged beyond recovery.
    virtual std::int64_t Read(std::span<float> out) = 0;
    /// Moves to `frame` exactly, so that the next read starts with that frame.
    virtual bool Seek(std::int64_t frame) = 0;
};

/// Opening one stream per codec. Each returns null, with the reason logged, when the bytes do not decode.
namespace ClipStreams {

/// `knownFrames`, when above 0, is the length that an earlier stream over the same bytes found: scanning
/// every frame for it costs about a seventh of the whole decode, so it is done once a clip.
std::unique_ptr<ClipStream> OpenMp3(std::string_view bytes, std::string_view name,
                                    std::int64_t knownFrames = 0);
std::unique_ptr<ClipStream> OpenVorbis(std::string_view bytes, std::string_view name);
std::unique_ptr<ClipStream> OpenPcm(std::span<const float> samples, int sampleRate, int channels);

}  // namespace ClipStreams

}  // namespace Quenvar
