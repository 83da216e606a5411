#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "engine/host/music/DeviceMusic.h"

namespace Quenvar::DeviceMusic {
namespace {

/// Deeper than any real music collection; it bounds the walk where path lengths would fail anyway.
constexpr int MaxDepth = 48;

/// A folder's identity whatever path reached it, so that link loops end.
using FolderId = std::pair<dev_t, ino_t>;

struct Folder {
    std::filesystem::path relative;
    int depth = 0;
};

bool IsMp3Name(const std::string& name) {
    if (name.size() < 4) return false;
    std::string extension = name.substr(name.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return extension == ".mp3";
}

/// The names in one folder, sorted so that the walk, and so the ids, are the same on every run.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (auto end = std::filesystem::directory_iterator(); !error && entries != end;
         entries.increment(error)) {
        std::string name = entries->path().filename().native();
        // Hidden entries are the system's and other programs' own (caches, sidecar files), not songs.
        if (!name.empty() && name[0] != '.') names.push_back(std::move(name));
    }
    if (error)
        Log::Warning("Cannot read the music folder '{}': {}", ShownText(folder.native()), error.message());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::filesystem::path> FindSongFiles(const std::filesystem::path& folder,
                                                 const std::atomic<bool>& cancelled) {
    std::vector<std::filesystem::path> found;
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        Log::Info("No music folder at '{}'", ShownText(folder.native()));
        return found;
    }
    std::set<FolderId> seen{{info.st_dev, info.st_ino}};
    // Breadth first: where links make one folder reachable twice, the shorter path names it.
    std::deque<Folder> waiting{{{}, 0}};
    while (!waiting.empty() && !cancelled) {
        Folder current = std::move(waiting.front());
        waiting.pop_front();
        for (std::string& name : NamesIn(folder / current.relative)) {
            if (cancelled) break;
            std::filesystem::path relative = current.relative / name;
            // Through links: a linked song or folder is the player's as much as a real one.
            if (stat((folder / relative).c_str(), &info) != 0) continue;
            if (S_ISDIR(info.st_mode)) {
                if (current.depth + 1 < MaxDepth && seen.insert({info.st_dev, info.st_ino}).second)
                    waiting.push_back({std::move(relative), current.depth + 1});
            } else if (S_ISREG(info.st_mode) && IsMp3Name(name)) {
                found.push_back(std::move(relative));
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.native() < b.native(); });
    return found;
}

}  // namespace Quenvar::DeviceMusic
