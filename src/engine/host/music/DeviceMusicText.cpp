#include <utf8proc.h>

#include <nlohmann/json.hpp>

#include "engine/host/music/DeviceMusic.h"

namespace Quenvar::DeviceMusic {
namespace {

/// Where the stand-ins for stray path bytes start: a stray byte b becomes U+EF00 + b (0x80..0xFF).
constexpr utf8proc_int32_t StrayByteBase = 0xEF00;
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

/// Copies `bytes`, handing each byte that starts no valid UTF-8 sequence to `stray`, which appends what
/// stands for it.
template <class Stray>
std::string Mend(std::string_view bytes, Stray&& stray) {
    std::string text;
    text.reserve(bytes.size());
    const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
    utf8proc_ssize_t left = utf8proc_ssize_t(bytes.size());
    while (left > 0) {
        utf8proc_int32_t codePoint = 0;
        utf8proc_ssize_t length = utf8proc_iterate(at, left, &codePoint);
        if (length > 0) {
            text.append(reinterpret_cast<const char*>(at), std::size_t(length));
        } else {
            stray(text, static_cast<unsigned char>(*at));
            length = 1;
        }
        at += length;
        left -= length;
    }
    return text;
}

void Append(std::string& text, utf8proc_int32_t codePoint) {
    utf8proc_uint8_t encoded[4];
    utf8proc_ssize_t length = utf8proc_encode_char(codePoint, encoded);
    text.append(reinterpret_cast<const char*>(encoded), std::size_t(length));
}

}  // namespace

std::string ShownText(std::string_view bytes) {
    return Mend(bytes, [](std::string& text, unsigned char) { text += Replacement; });
}

std::string PathText(const std::filesystem::path& path) {
    return Mend(path.native(),
                [](std::string& text, unsigned char byte) { Append(text, StrayByteBase + byte); });
}

std::filesystem::path PathFromText(std::string_view text) {
    std::filesystem::path literal{std::string(text)};
    std::error_code error;
    if (std::filesystem::exists(literal, error)) return literal;
    std::string bytes;
    bytes.reserve(text.size());
    const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t left = utf8proc_ssize_t(text.size());
    while (left > 0) {
        utf8proc_int32_t codePoint = 0;
        utf8proc_ssize_t length = utf8proc_iterate(at, left, &codePoint);
        if (length <= 0) return literal;
        if (codePoint >= StrayByteBase + 0x80 && codePoint <= StrayByteBase + 0xFF)
            bytes += char(codePoint - StrayByteBase);
        else
            bytes.append(reinterpret_cast<const char*>(at), std::size_t(length));
        at += length;
        left -= length;
    }
    return std::filesystem::path(std::move(bytes));
}

std::string Message(const Song& song) {
    // Member order as a person reading a log expects it; the reader looks members up by name.
    nlohmann::ordered_json message;
    message["ID"] = song.id;
    message["Title"] = ShownText(song.title);
    message["Artist"] = ShownText(song.artist);
    if (!song.album.empty()) message["AlbumName"] = ShownText(song.album);
    message["Path"] = song.path;
    message["Duration"] = song.durationMilliseconds;
    // Every text is valid already; replacing rather than throwing keeps one odd song from ending the list.
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Quenvar::DeviceMusic
