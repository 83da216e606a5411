#include "engine/host/music/Mp3FileReader.h"

#include <fcntl.h>
#include <mpg123.h>
#include <sys/stat.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/mpegfile.h>
#include <taglib/tfilestream.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/Log.h"
#include "engine/host/music/DeviceMusic.h"
#include "engine/host/music/Mp3Header.h"

namespace Quenvar {
namespace {

/// The open file as mpg123 reads it: by position, so that the tag reader's use of the same file cannot
/// move it, through a buffer, since the search for a frame in junk asks for a few bytes at a time, and with
/// a way to stop mid-scan.
struct Source {
    static constexpr std::size_t BufferBytes = 64 * 1024;

    int file = -1;
    off_t position = 0;
    off_t size = 0;
    /// How many more bytes may be read; the search for the first frame gives up when they run out.
    off_t allowance = 0;
    const std::atomic<bool>* cancelled = nullptr;
    /// The buffer holds the file's bytes from `bufferStart` on.
    std::vector<unsigned char> buffer;
    off_t bufferStart = 0;
};

ssize_t ReadSource(void* handle, void* out, size_t bytes) {
    auto& source = *static_cast<Source*>(handle);
    // An error ends the scan at once: a quitting game must not wait for a long file.
    if (*source.cancelled) return -1;
    if (source.allowance <= 0) return -1;
    auto* target = static_cast<unsigned char*>(out);
    std::size_t done = 0;
    while (done < bytes) {
        off_t offset = source.position - source.bufferStart;
        if (offset < 0 || offset >= off_t(source.buffer.size())) {
            source.buffer.resize(Source::BufferBytes);
            ssize_t got = pread(source.file, source.buffer.data(), Source::BufferBytes, source.position);
            source.buffer.resize(got > 0 ? std::size_t(got) : 0);
            source.bufferStart = source.position;
            if (got < 0) return done > 0 ? ssize_t(done) : -1;
            if (got == 0) break;
            offset = 0;
        }
        std::size_t count = std::min(bytes - done, source.buffer.size() - std::size_t(offset));
        std::memcpy(target + done, source.buffer.data() + offset, count);
        done += count;
        source.position += off_t(count);
        source.allowance -= off_t(count);
    }
    return ssize_t(done);
}

off_t SeekSource(void* handle, off_t offset, int whence) {
    auto& source = *static_cast<Source*>(handle);
    off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? source.position : source.size;
    if (base + offset < 0) return -1;
    source.position = base + offset;
    return source.position;
}

/// How far past the leading tag the first frame is looked for. Real files have at most a little junk there;
/// a large file that is not audio at all would otherwise be searched to its end, at tens of MB a second.
constexpr off_t FirstFrameSearchBytes = 4 << 20;

/// The length of the tag block that files may start with (its size is in its header, seven bits a byte).
off_t LeadingTagBytes(int file) {
    unsigned char header[10];
    if (pread(file, header, sizeof header, 0) != ssize_t(sizeof header) || std::memcmp(header, "ID3", 3) != 0)
        return 0;
    off_t size = 0;
    for (int i = 6; i < 10; ++i) size = size << 7 | (header[i] & 0x7F);
    bool footer = header[5] & 0x10;
    return size + (footer ? 20 : 10);
}

/// A tag's text without the spaces and padding that tag editors leave around it, and cut to a length that
/// a list can show.
std::string Trimmed(const TagLib::String& tag) {
    std::string text = tag.size() > DeviceMusic::LongestText
                           ? tag.substr(0, DeviceMusic::LongestText).to8Bit(true) + "…"
                           : tag.to8Bit(true);
    auto blank = [](unsigned char c) { return c <= ' '; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), std::string::reverse_iterator(first), blank).base();
    return std::string(first, last);
}

/// Closes the file however reading it ends.
struct OpenFile {
    int file;
    ~OpenFile() { close(file); }
};

}  // namespace

Mp3FileReader::Mp3FileReader() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });
    int error = MPG123_OK;
    handle = mpg123_new(nullptr, &error);
    if (!handle) {
        Log::Error("Cannot start the MP3 reader: {}", mpg123_plain_strerror(error));
        return;
    }
    // Quiet: the library must not print. No resync limit: damaged files often hide frames behind junk; the
    // source bounds the search for the first frame instead. Gapless: the length of what plays, not of the
    // encoder's padding.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_param(handle, MPG123_RESYNC_LIMIT, -1, 0);
}

Mp3FileReader::~Mp3FileReader() {
    if (handle) mpg123_delete(handle);
}

std::optional<Mp3FileReader::Info> Mp3FileReader::Read(const std::filesystem::path& path,
                                                       const std::atomic<bool>& cancelled) {
    // Not blocking: a named pipe that calls itself .mp3 would otherwise hold the walk forever.
    int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        Log::Warning("Cannot open the song '{}'", DeviceMusic::ShownText(path.native()));
        return std::nullopt;
    }
    OpenFile closer{file};
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size == 0) return std::nullopt;

    // The header's word where it has one; a scan of every frame only where nothing else can tell.
    std::optional<std::int32_t> duration = Mp3Header::LengthMilliseconds(file, status.st_size);
    if (!duration && !cancelled) duration = Duration(file, cancelled);
    if (!duration) {
        if (!cancelled) Log::Info("No MPEG audio in '{}'", DeviceMusic::ShownText(path.native()));
        return std::nullopt;
    }
    Info info;
    info.durationMilliseconds = *duration;

    // The tag reader owns the descriptor it is given, so it gets a copy of its own.
    int copy = dup(file);
    if (copy < 0) return info;
    TagLib::FileStream stream(copy, true);
    TagLib::MPEG::File tags(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (tags.isValid() && tags.tag()) {
        info.title = Trimmed(tags.tag()->title());
        info.artist = Trimmed(tags.tag()->artist());
        info.album = Trimmed(tags.tag()->album());
    }
    return info;
}

std::optional<std::int32_t> Mp3FileReader::Duration(int file, const std::atomic<bool>& cancelled) {
    if (!handle) return std::nullopt;
    Source source;
    source.file = file;
    source.cancelled = &cancelled;
    source.size = lseek(file, 0, SEEK_END);
    source.allowance = LeadingTagBytes(file) + FirstFrameSearchBytes;
    if (mpg123_replace_reader_handle(handle, ReadSource, SeekSource, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle, &source) != MPG123_OK)
        return std::nullopt;
    std::optional<std::int32_t> milliseconds;
    long rate = 0;
    int channels = 0, encoding = 0;
    bool found = mpg123_getformat(handle, &rate, &channels, &encoding) == MPG123_OK && rate > 0;
    // Once a frame is found, the rest of the file is audio as far as the scan goes.
    source.allowance = std::numeric_limits<off_t>::max();
    if (found && mpg123_scan(handle) == MPG123_OK && !cancelled) {
        off_t samples = mpg123_length(handle);
        if (samples > 0) {
            double length = double(samples) * 1000.0 / double(rate);
            milliseconds =
                std::int32_t(std::min(length + 0.5, double(std::numeric_limits<std::int32_t>::max())));
        }
    }
    mpg123_close(handle);
    return milliseconds;
}

}  // namespace Quenvar
