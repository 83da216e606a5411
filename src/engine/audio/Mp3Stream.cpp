#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/Log.h"
#include "engine/audio/ClipStream.h"

namespace Quenvar {
namespace {

/// The compressed bytes, read by mpg123 as if they were a file.
struct MemoryFile {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
};

ssize_t ReadMemory(void* handle, void* buffer, size_t bytes) {
    auto& file = *static_cast<MemoryFile*>(handle);
    std::size_t count = std::min(bytes, file.size - file.position);
    std::memcpy(buffer, file.data + file.position, count);
    file.position += count;
    return static_cast<ssize_t>(count);
}

off_t SeekMemory(void* handle, off_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(handle);
    off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(file.position) : off_t(file.size);
    off_t target = base + offset;
    if (target < 0 || target > off_t(file.size)) return -1;
    file.position = std::size_t(target);
    return target;
}

class Mp3Stream final : public ClipStream {
public:
    Mp3Stream(std::string_view bytes) {
        file.data = reinterpret_cast<const unsigned char*>(bytes.data());
        file.size = bytes.size();
    }

    ~Mp3Stream() override {
        if (!handle) return;
        mpg123_close(handle);
        mpg123_delete(handle);
    }

    /// Sets the handle up, reads the first frame's format and, unless the length is already known, scans
    /// every frame for the exact length. The scan only counts: the samples decoded are the same without it.
    bool Open(std::string_view name, std::int64_t knownFrames) {
        static std::once_flag initialised;
        std::call_once(initialised, [] { mpg123_init(); });

        int error = MPG123_OK;
        handle = mpg123_new(nullptr, &error);
        if (!handle) return Fail(name, mpg123_plain_strerror(error));
        // Quiet: the library must not print. Float: the mixer works in floats. A resync limit of -1 lets
        // it skip any amount of junk, which damaged downloads have. Gapless trims encoder padding.
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT, 0);
        mpg123_param(handle, MPG123_RESYNC_LIMIT, -1, 0);
        mpg123_format_none(handle);
        const long* rates = nullptr;
        std::size_t rateCount = 0;
        mpg123_rates(&rates, &rateCount);
        for (std::size_t i = 0; i < rateCount; ++i)
            mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

        if (mpg123_replace_reader_handle(handle, ReadMemory, SeekMemory, nullptr) != MPG123_OK ||
            mpg123_open_handle(handle, &file) != MPG123_OK)
            return Fail(name, mpg123_strerror(handle));
        opened = true;

        long rate = 0;
        int channels = 0, encoding = 0;
        if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK)
            return Fail(name, mpg123_strerror(handle));
        // Later frames must keep this format: a stream that changes it mid-way ends there.
        mpg123_format_none(handle);
        mpg123_format(handle, rate, channels, MPG123_ENC_FLOAT_32);

        if (knownFrames > 0) {
            format = {int(rate), channels, knownFrames};
            return true;
        }
        if (mpg123_scan(handle) != MPG123_OK) return Fail(name, mpg123_strerror(handle));
        off_t length = mpg123_length(handle);
        if (length <= 0) return Fail(name, "no audio frames");
        format = {int(rate), channels, std::int64_t(length)};
        return true;
    }

    Format GetFormat() const override { return format; }

    std::int64_t Read(std::span<float> out) override {
        std::size_t frameBytes = sizeof(float) * std::size_t(format.channels);
        std::size_t wanted = out.size() / std::size_t(format.channels) * frameBytes;
        auto* target = reinterpret_cast<unsigned char*>(out.data());
        std::size_t got = 0;
        while (got < wanted && !finished) {
            std::size_t done = 0;
            int result = mpg123_read(handle, target + got, wanted - got, &done);
            got += done;
            if (result == MPG123_DONE || (result != MPG123_OK && result != MPG123_NEW_FORMAT))
                finished = true;
            else if (done == 0 && result == MPG123_OK)
                finished = true;
        }
        return std::int64_t(got / frameBytes);
    }

    bool Seek(std::int64_t frame) override {
        finished = false;
        return mpg123_seek(handle, off_t(frame), SEEK_SET) == off_t(frame);
    }

private:
    bool Fail(std::string_view name, std::string_view reason) {
        Log::Warning("Cannot decode the MP3 '{}': {}", name, reason);
        return false;
    }

    MemoryFile file;
    mpg123_handle* handle = nullptr;
    bool opened = false;
    bool finished = false;
    Format format;
};

}  // namespace

std::unique_ptr<ClipStream> ClipStreams::OpenMp3(std::string_view bytes, std::string_view name,
                                                 std::int64_t knownFrames) {
    auto stream = std::make_unique<Mp3Stream>(bytes);
    if (!stream->Open(name, knownFrames)) return nullptr;
    return stream;
}

}  // namespace Quenvar
