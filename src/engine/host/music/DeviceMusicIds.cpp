#include <unordered_set>

#include "engine/host/music/DeviceMusic.h"

namespace Quenvar::DeviceMusic {
namespace {

constexpr std::uint32_t LargestId = 0x7FFFFFFF;

/// FNV-1a: cheap, and the same on every machine, which `std::hash` need not be.
std::uint32_t Hash(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 16777619u;
    return hash;
}

}  // namespace

std::vector<std::int32_t> AssignIds(const std::vector<std::filesystem::path>& relative) {
    std::vector<std::int32_t> ids;
    ids.reserve(relative.size());
    std::unordered_set<std::uint32_t> taken;
    taken.reserve(relative.size());
    for (const auto& path : relative) {
        // 0 is a record's "no id", so ids run from 1; a collision takes the next free number, which the
        // sorted order makes the same on every run.
        std::uint32_t id = Hash(path.native()) % LargestId + 1;
        while (!taken.insert(id).second) id = id % LargestId + 1;
        ids.push_back(std::int32_t(id));
    }
    return ids;
}

}  // namespace Quenvar::DeviceMusic
