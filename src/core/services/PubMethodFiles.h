#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/services/AudioType.h"

/// Folders, files and paths.
namespace Quenvar::Music::PubMethod {

/// Makes the folder and any missing folders above it.
void CreateDir(const std::filesystem::path& directory);
/// Opens a file for writing, created or emptied, making its folder first.
std::ofstream CreateFile(const std::filesystem::path& filePath);
/// Appends each node after a "/"; the first goes without one when `basePath` already ends in a separator.
/// So "a/" with "b" and "c" gives "a/b/c", and an empty base gives a leading "/".
std::string PathCombine(std::string_view basePath, std::initializer_list<std::string_view> nodes);
/// Finds the file's type by its extension, as written (".MP3" is not ".mp3"). Only MP3 files can become
/// levels, so only they answer true.
bool SupportAudioType(std::string_view fullPath, AudioType& audioType, std::string& ext);

}  // namespace Quenvar::Music::PubMethod
