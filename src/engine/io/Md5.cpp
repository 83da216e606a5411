/*
 * Computes MD5 digests of bytes in memory or of a file through the same init, update and final
 * calls, with one shared helper turning the finished context into text.
 */
#include "engine/io/Md5.h"

#include <fcntl.h>
#include <md5.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace Quenvar::Md5 {
namespace {

// Finalises the context, so a caller passes it once, after its last update.
std::string Hex(MD5_CTX& context) {
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest;
    MD5Final(digest.data(), &context);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (std::uint8_t byte : digest) {
        // The high four bits come first: byte 0x3F becomes "3f".
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

}  // namespace

std::string Of(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return Hex(context);
}

std::optional<std::string> OfFile(const std::filesystem::path& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    MD5_CTX context;
    MD5Init(&context);
    // Song packages run to megabytes, so the file is never held whole.
    std::array<std::uint8_t, 64 * 1024> buffer;
    for (;;) {
        ssize_t got = read(fd, buffer.data(), buffer.size());
        // A signal interrupted the read before any byte arrived, so it is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close(fd);
            return std::nullopt;
        }
        // An empty file ends here at once and gets the digest of no bytes.
        if (got == 0) break;
        MD5Update(&context, buffer.data(), std::size_t(got));
    }
    close(fd);
    return Hex(context);
}

}  // namespace Quenvar::Md5
