// The header's static callback tables are unused here and would trip the unused-variable warning.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "engine/audio/ClipStream.h"

namespace Quenvar {
namespace {

// The compressed bytes as a file for vorbisfile. `position` stays between 0 and `size`, which
// keeps the subtraction in `ReadMemory` from wrapping.
struct MemoryFile {
    const char* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
};

std::size_t ReadMemory(void* buffer, std::size_t size, std::size_t count, void* source) {
    auto& file = *static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    // Only whole items count, as with `fread`: with 10 bytes left, `size` 4 and `count` 5, two
    // items (8 bytes) are copied and 2 is returned. At the end it returns 0.
    std::size_t items = std::min(count, (file.size - file.position) / size);
    std::memcpy(buffer, file.data + file.position, items * size);
    file.position += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? ogg_int64_t(file.position)
                                            : ogg_int64_t(file.size);
    ogg_int64_t target = base + offset;
    // The end itself is a valid target, since vorbisfile seeks there to learn the size. A refused
    // seek leaves `position` alone.
    if (target < 0 || target > ogg_int64_t(file.size)) return -1;
    file.position = std::size_t(target);
    return 0;
}

long TellMemory(void* source) {
    return long(static_cast<MemoryFile*>(source)->position);
}

class VorbisStream final : public ClipStream {
public:
    VorbisStream(std::string_view bytes) {
        file.data = bytes.data();
        file.size = bytes.size();
    }

    ~VorbisStream() override {
        // Only a stream that opened is cleared; when opening fails, vorbisfile has already let go
        // of what it set up.
        if (opened) ov_clear(&vorbis);
    }

    bool Open(std::string_view name) {
        // The null is the close callback: the bytes belong to the caller, so `ov_clear` has
        // nothing to close. vorbisfile keeps `&file`, so this object must not move once open.
        ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
        int error = ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks);
        if (error != 0) return Fail(name, fmt::format("not an Ogg Vorbis stream (error {})", error));
        opened = true;

        const vorbis_info* info = ov_info(&vorbis, 0);
        if (!info || info->channels < 1) return Fail(name, "no stream information");
        // A chained file whose links differ would change format mid-way; the game never makes one.
        for (long link = 1; link < ov_streams(&vorbis); ++link) {
            const vorbis_info* other = ov_info(&vorbis, int(link));
            if (!other || other->channels != info->channels || other->rate != info->rate)
                return Fail(name, "its chained streams differ in format");
        }
        // -1 asks for the total over all links, in frames rather than single samples.
        ogg_int64_t length = ov_pcm_total(&vorbis, -1);
        if (length <= 0) return Fail(name, "no audio frames");
        format = {int(info->rate), info->channels, std::int64_t(length)};
        return true;
    }

    Format GetFormat() const override { return format; }

    std::int64_t Read(std::span<float> out) override {
        std::int64_t wanted = std::int64_t(out.size()) / format.channels;
        std::int64_t got = 0;
        // One call may give fewer frames than asked for, so this repeats until `out` is full or
        // the stream ends or fails.
        while (got < wanted) {
            float** channels = nullptr;
            int link = 0;
            long count =
                ov_read_float(&vorbis, &channels, int(std::min<std::int64_t>(wanted - got, 4096)), &link);
            if (count == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
            if (count <= 0) break;
            // vorbisfile hands out one array per channel, while `out` is interleaved: stereo
            // becomes L0 R0 L1 R1. The arrays are its own and hold only until the next call.
            float* target = out.data() + got * format.channels;
            for (long i = 0; i < count; ++i)
                for (int c = 0; c < format.channels; ++c) *target++ = channels[c][i];
            got += count;
        }
        return got;
    }

    bool Seek(std::int64_t frame) override { return ov_pcm_seek(&vorbis, ogg_int64_t(frame)) == 0; }

private:
    bool Fail(std::string_view name, std::string_view reason) {
        Log::Warning("Cannot decode the Ogg Vorbis clip '{}': {}", name, reason);
        return false;
    }

    MemoryFile file;
    OggVorbis_File vorbis{};
    bool opened = false;
    Format format;
};

}  // namespace

std::unique_ptr<ClipStream> ClipStreams::OpenVorbis(std::string_view bytes, std::string_view name) {
    auto stream = std::make_unique<VorbisStream>(bytes);
    if (!stream->Open(name)) return nullptr;
    return stream;
}

}  // namespace Quenvar
