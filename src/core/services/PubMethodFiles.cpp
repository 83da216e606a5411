/*
 * File and path helpers that share no state; CreateFile relies on CreateDir to make the parent
 * folder before it opens the file.
 */
#include "core/services/PubMethodFiles.h"

#include <array>
#include <utility>

namespace Quenvar::Music::PubMethod {

void CreateDir(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
}

std::ofstream CreateFile(const std::filesystem::path& filePath) {
    if (filePath.has_parent_path()) CreateDir(filePath.parent_path());
    // A failed open shows in the returned stream's state, whereas a folder that cannot be made
    // throws earlier.
    return std::ofstream(filePath, std::ios::binary | std::ios::trunc);
}

std::string PathCombine(std::string_view basePath, std::initializer_list<std::string_view> nodes) {
    std::string path(basePath);
    bool first = true;
    for (std::string_view node : nodes) {
        // Only the first node can go without a slash: "a" with "b/" and "c" gives "a/b//c".
        bool joined = first && !path.empty() && (path.ends_with('/') || path.ends_with('\\'));
        if (!joined) path += '/';
        path += node;
        first = false;
    }
    return path;
}

bool SupportAudioType(std::string_view fullPath, AudioType& audioType, std::string& ext) {
    static constexpr std::array<std::pair<AudioType, std::string_view>, 8> supportType{{
        {AudioType::MPEG, ".mp3"},
        {AudioType::WAV, ".wav"},
        {AudioType::AIFF, ".aif"},
        {AudioType::OGGVORBIS, ".ogg"},
        {AudioType::XM, ".xm"},
        {AudioType::MOD, ".mod"},
        {AudioType::IT, ".it"},
        {AudioType::S3M, ".s3m"},
    }};
    ext = std::filesystem::path(fullPath).extension().string();
    // Both outputs are set even when the answer is false: "x.ogg" gives OGGVORBIS and ".ogg",
    // "x.txt" gives UNKNOWN and ".txt".
    audioType = AudioType::UNKNOWN;
    for (auto& [type, extension] : supportType)
        if (ext == extension) audioType = type;
    return audioType == AudioType::MPEG;
}

}  // namespace Quenvar::Music::PubMethod
