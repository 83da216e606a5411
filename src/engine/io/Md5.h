#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// MD5 digests, written as 32 lower-case hexadecimal digits: the form that file lists use to tell whether a
/// downloaded file is the one they name. Not for anything that must resist a forger.
namespace Quenvar::Md5 {

std::string Of(std::string_view bytes);

/// The digest of the file's whole content, read a piece at a time; nothing when it cannot be read.
std::optional<std::string> OfFile(const std::filesystem::path& path);

}  // namespace Quenvar::Md5
