/*
 * Turns the asset root's lists into text and back. Writing sorts the entries and gives each a JSON
 * array on a line of its own. Reading cuts the text at line ends, parses each line by itself and
 * hands out an entry only after its name, digest and numbers have passed their checks. The
 * functions share no state, and readers report bad input as an empty optional, not an exception.
 */
#include "data/server/FileLists.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Quenvar::Music::FileLists {
namespace {

using nlohmann::json;

/// `text` as a JSON string. Bytes that are not UTF-8 are replaced rather than fail the whole list.
std::string Quoted(std::string_view text) {
    // The indent of -1 keeps the value on one line, and a line feed inside `text` is escaped, so
    // an entry cannot spill into a second line.
    return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

/// A whole number written as a JSON number, or as text that holds one.
std::optional<std::int64_t> WholeNumber(const json& element) {
    if (element.is_number_integer()) {
        // The parser holds non-negative integers as unsigned, so 9223372036854775808 would turn
        // negative in the conversion below.
        if (element.is_number_unsigned() && element.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
            return std::nullopt;
        return element.get<std::int64_t>();
    }
    if (!element.is_string()) return std::nullopt;
    const std::string& text = element.get_ref<const std::string&>();
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12kb" stops at the "k" and is refused, as are "", " 5" and
    // "+5".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Folds ASCII letters only, so the result does not depend on the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameBytes || name.front() == '/') return false;
    // The bytes are taken as unsigned so that those of UTF-8 letters, 0x80 and up, are not
    // mistaken for control characters.
    if (std::any_of(name.begin(), name.end(),
                    [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '\\'; }))
        return false;
    std::string_view rest = name;
    // For "a/b/" the segments are "a" and "b", then `rest` is empty and the loop ends, which is
    // how a folder's final slash passes. "a//b" yields an empty segment in the middle and is
    // refused.
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == rest.npos) break;
        rest.remove_prefix(slash + 1);
    }
    return true;
}

bool IsDigest(std::string_view digest) {
    return digest.empty() || (digest.size() == 32 && std::all_of(digest.begin(), digest.end(), [](char c) {
                                  return (c >= '0' && c <= '9') || (Lower(c) >= 'a' && Lower(c) <= 'f');
                              }));
}

bool NameLess(const std::string& a, const std::string& b) {
    auto folded = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) <=> Lower(y); });
    // Names that differ only in case still need a fixed order: "A.txt" and "a.txt" tie here, and
    // the byte comparison puts "A.txt" first.
    if (folded != 0) return folded < 0;
    return a < b;
}

std::string FileListLine(const FileChecksum& entry) {
    return fmt::format("[{},{},{},{}]\n", Quoted(entry.fileName), Quoted(entry.md5Checksum), entry.fileSize,
                       entry.isManadatory ? 1 : 0);
}

std::string FormatFileList(std::vector<FileChecksum> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const FileChecksum& a, const FileChecksum& b) { return NameLess(a.fileName, b.fileName); });
    std::string text;
    for (const FileChecksum& entry : entries) text += FileListLine(entry);
    return text;
}

std::optional<FileChecksum> ParseFileListLine(std::string_view line) {
    // With exceptions off, malformed text gives a discarded value, which fails the array test
    // below.
    json array = json::parse(line, nullptr, false);
    if (!array.is_array() || array.size() != 4 || !array[0].is_string() || !array[1].is_string())
        return std::nullopt;
    FileChecksum entry;
    entry.fileName = array[0].get<std::string>();
    entry.md5Checksum = array[1].get<std::string>();
    auto size = WholeNumber(array[2]);
    auto flag = WholeNumber(array[3]);
    if (!IsSafeName(entry.fileName) || !IsDigest(entry.md5Checksum) || !size || *size < 0 ||
        *size > MaxFileSize || !flag)
        return std::nullopt;
    entry.fileSize = *size;
    // Any whole number is accepted as the flag, but only 1 means mandatory; 0 and 2 both read as
    // false.
    entry.isManadatory = *flag == 1;
    return entry;
}

std::optional<std::vector<FileChecksum>> ParseFileList(std::string_view text) {
    if (text.size() > MaxListBytes) return std::nullopt;
    std::vector<FileChecksum> entries;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        // One character is removed per line end, so "\r\n" leaves an empty line between the two,
        // which is skipped.
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        if (line.empty()) continue;
        auto entry = ParseFileListLine(line);
        if (!entry) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    // A file listed twice has two answers to what it should be, and only one can be right.
    std::vector<std::string_view> names;
    // Views are sorted instead of the entries, so the result keeps the order of the text. They
    // point into `entries`, which must not change while they are in use.
    for (const FileChecksum& entry : entries) names.push_back(entry.fileName);
    std::sort(names.begin(), names.end());
    if (std::adjacent_find(names.begin(), names.end()) != names.end()) return std::nullopt;
    return entries;
}

std::string VersionJson(std::string_view version) {
    return fmt::format("{{\"Version\": {}}}", Quoted(version));
}

std::optional<std::string> ReadVersion(std::string_view text) {
    // The limit applies to the whole JSON text, not just to the version inside it.
    if (text.size() > MaxNameBytes) return std::nullopt;
    json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    auto found = object.find("Version");
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::string DownloadsLine(std::string_view fileName, std::string_view md5Checksum) {
    return fmt::format("[{},{}]\n", Quoted(fileName), Quoted(md5Checksum));
}

}  // namespace Quenvar::Music::FileLists
