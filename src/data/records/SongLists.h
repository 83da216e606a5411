#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The lookups and the change rule that every list of songs shares.
namespace Quenvar::Music::Data::SongLists {

/// What a list handler does with a song.
enum class Action : int {
    Delete = -1,
    Change = 0,
    /// Any other value adds.
    Add = 1,
};

template <class Song>
Song* FindByID(std::vector<Song>& songs, std::int32_t id) {
    for (Song& song : songs) {
        if (song.ID == id) return &song;
    }
    return nullptr;
}

template <class Song>
const Song* FindByID(const std::vector<Song>& songs, std::int32_t id) {
    return FindByID(const_cast<std::vector<Song>&>(songs), id);
}

template <class Song>
const Song* FindByVideoId(const std::vector<Song>& songs, std::string_view videoId) {
    for (const Song& song : songs) {
        if (song.vId == videoId) return &song;
    }
    return nullptr;
}

template <class Song>
std::vector<std::int32_t> AllIDs(const std::vector<Song>& songs) {
    std::vector<std::int32_t> ids;
    for (const Song& song : songs) ids.push_back(song.ID);
    return ids;
}

/// Applies `action` to the song of `data.ID`: change puts `data` in its place, delete removes it, add
/// appends it when it is not there. Returns whether the list changed; a change or delete of a song
/// that is not listed, or an add of one that is, changes nothing.
template <class Song>
bool Handle(std::vector<Song>& songs, const Song& data, int action) {
    auto found = songs.begin();
    while (found != songs.end() && found->ID != data.ID) ++found;
    bool listed = found != songs.end();
    if (action == int(Action::Change)) {
        if (listed) *found = data;
        return listed;
    }
    if (action == int(Action::Delete)) {
        if (listed) songs.erase(found);
        return listed;
    }
    if (!listed) songs.push_back(data);
    return !listed;
}

}  // namespace Quenvar::Music::Data::SongLists
