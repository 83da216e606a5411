#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/YoutubeSongData.h"
#include "data/server/YoutubeServerSelected.h"
#include "menu/HotSongFilter.h"
#include "menu/MyListFilter.h"

/// The orders and filters of the Video tab's song lists, as plain functions over the records: the
/// content server's catalogue ranked for the catalogue and hot lists, and the player's own list. Each
/// returns new records with the badges (`bHot`, `isNew`, `isHard`) and `isFavorite` set on them; the
/// catalogue itself is left as it came, so a flag never outlives the build that set it.
namespace Quenvar::Music::YoutubeRanking {

using Songs = std::vector<Data::YoutubeSongData>;

/// How many songs at the top of the ranking are hot, and how many keep their place before the
/// configured ones.
inline constexpr std::size_t HotCount = 5;
/// After the pinned songs, this many keep the play order; then this many by catalogue order.
inline constexpr std::size_t TopByPlays = 3;
inline constexpr std::size_t TopByOrder = 2;

/// The search text as the lists compare it: trimmed and in lower case.
std::string SearchKey(std::string_view text);
/// Whether the song's title or artist, in lower case, holds `key` (a `SearchKey`); an empty key holds
/// for every song.
bool Matches(const Data::YoutubeSongData& song, std::string_view key);

/// The catalogue list: the configured featured songs first (hot), then the first three by plays, two by
/// catalogue order, the rest by how often levels were made; the five most played are hot, and the
/// configured new and hard songs are marked (not the most played one). `myList` marks favourites and says
/// which new songs the player has already seen. `genre` keeps the songs of that exact genre, `search`
/// those whose title or artist holds it; both may be empty.
Songs RankMySong(const Songs& catalogue, const Data::YoutubeServerSelected& config, const Songs& myList,
                 std::string_view genre, std::string_view search);

/// The hot list in the chip's order, with the catalogue list's badges and favourites marked, kept to the
/// songs that match `search`. `All` places the configured hot songs after the five most played ones.
Songs RankHotSong(const Songs& catalogue, const Data::YoutubeServerSelected& config, HotSongFilter filter,
                  const Songs& myList, std::string_view search);

/// The player's own songs that the chip keeps and `search` matches, the latest added or changed first.
Songs FilterMyList(const Songs& myList, MyListFilter filter, std::string_view search);

}  // namespace Quenvar::Music::YoutubeRanking
