#include "menu/YoutubeRanking.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "engine/render/Utf8.h"

namespace Quenvar::Music::YoutubeRanking {
namespace {

using Data::YoutubeSongData;
/// Positions into the catalogue: the ranking moves these, and copies only the songs it keeps.
using Order = std::vector<std::size_t>;

/// The badges that a build gives the song at the same place in the catalogue.
struct Badge {
    bool hot = false;
    bool isNew = false;
    bool hard = false;
};
using Badges = std::vector<Badge>;

bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

/// Sorts `order` by `key` of the songs, highest first unless `ascending`; equal keys keep their order.
template <class Key>
void SortBy(Order& order, const Songs& songs, Key key, bool ascending = false) {
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ascending ? key(songs[a]) < key(songs[b]) : key(songs[a]) > key(songs[b]);
    });
}

Order ByPlays(const Songs& songs) {
    Order order(songs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    SortBy(order, songs, [](const YoutubeSongData& song) { return song.pC; });
    return order;
}

/// The first place in `order` of the song with that video id, or none.
std::optional<std::size_t> PlaceOf(const Order& order, const Songs& songs, std::string_view videoId) {
    for (std::size_t p = 0; p < order.size(); ++p)
        if (songs[order[p]].vId == videoId) return p;
    return std::nullopt;
}

/// Copies the songs of `order` that pass the genre and the search, with their badges and favourites
/// marked.
Songs Kept(const Songs& songs, const Badges& badges, const Order& order, const Songs& myList,
           std::string_view genre, std::string_view search) {
    std::unordered_set<std::int32_t> favourites;
    for (const YoutubeSongData& mine : myList)
        if (mine.isFavorite) favourites.insert(mine.ID);
    std::string key = SearchKey(search);
    // Only the first song of an id is the favourite, as a look-up by id finds it.
    std::unordered_set<std::int32_t> marked;
    Songs kept;
    for (std::size_t index : order) {
        const YoutubeSongData& song = songs[index];
        bool favourite = favourites.contains(song.ID) && marked.insert(song.ID).second;
        if (!genre.empty() && std::find(song.ge.begin(), song.ge.end(), genre) == song.ge.end()) continue;
        if (!Matches(song, key)) continue;
        YoutubeSongData& copy = kept.emplace_back(song);
        copy.bHot = badges[index].hot;
        copy.isNew = badges[index].isNew;
        copy.isHard = badges[index].hard;
        copy.isFavorite = favourite;
    }
    return kept;
}

/// The catalogue with its badges, as the catalogue list gives them: the five most played hot, the new
/// and hard songs marked, the featured songs hot. `order` is left by plays without the featured songs,
/// `pinned` holds those in the configured order.
Badges Badged(const Songs& songs, const Data::YoutubeServerSelected& config, const Songs& myList,
              Order& order, Order& pinned) {
    // The flags are the build's own: the same catalogue is ranked again on every build.
    Badges badges(songs.size());
    order = ByPlays(songs);

    // The most played are hot; a short catalogue has fewer of them.
    for (std::size_t i = 0; i < std::min(HotCount, order.size()); ++i) {
        std::int32_t id = songs[order[i]].ID;
        for (std::size_t j = 0; j <= i; ++j)
            if (songs[order[j]].ID == id) {
                badges[order[j]].hot = true;
                break;
            }
    }
    // New and hard songs, but never the most played one, which the player sees first anyway.
    for (const std::string& id : config.news) {
        auto place = PlaceOf(order, songs, id);
        if (!place || *place == 0) continue;
        Badge& badge = badges[order[*place]];
        const YoutubeSongData* seen = nullptr;
        for (const YoutubeSongData& mine : myList)
            if (mine.vId == id) {
                seen = &mine;
                break;
            }
        if (!seen)
            badge.isNew = true;
        else if (!seen->isNew)
            badge.isNew = false;
    }
    for (const std::string& id : config.hard)
        if (auto place = PlaceOf(order, songs, id); place && *place > 0) badges[order[*place]].hard = true;

    // Featured songs, found in the server's order by a part of their video id.
    pinned.clear();
    for (const std::string& id : config.youtube) {
        // An empty id is part of every id, and would pin the first song whatever it is.
        if (id.empty()) continue;
        for (std::size_t index = 0; index < songs.size(); ++index) {
            if (songs[index].vId.find(id) == std::string::npos) continue;
            auto inOrder = std::find(order.begin(), order.end(), index);
            // A song that an earlier id pinned is listed once.
            if (inOrder == order.end()) break;
            badges[index].hot = true;
            pinned.push_back(index);
            order.erase(inOrder);
            break;
        }
    }
    return badges;
}

}  // namespace

std::string SearchKey(std::string_view text) {
    while (!text.empty() && Space(text.front())) text.remove_prefix(1);
    while (!text.empty() && Space(text.back())) text.remove_suffix(1);
    return Utf8::Lower(text);
}

bool Matches(const YoutubeSongData& song, std::string_view key) {
    if (key.empty()) return true;
    return Utf8::Lower(song.ti).find(key) != std::string::npos ||
           Utf8::Lower(song.ar).find(key) != std::string::npos;
}

Songs RankMySong(const Songs& catalogue, const Data::YoutubeServerSelected& config, const Songs& myList,
                 std::string_view genre, std::string_view search) {
    const Songs& songs = catalogue;
    Order order, pinned;
    Badges badges = Badged(songs, config, myList, order, pinned);

    Order ranked = pinned;
    std::size_t top = std::min(TopByPlays, order.size());
    ranked.insert(ranked.end(), order.begin(), order.begin() + std::ptrdiff_t(top));
    Order rest(order.begin() + std::ptrdiff_t(top), order.end());
    SortBy(rest, songs, [](const YoutubeSongData& song) { return song.o; });
    std::size_t byOrder = std::min(TopByOrder, rest.size());
    ranked.insert(ranked.end(), rest.begin(), rest.begin() + std::ptrdiff_t(byOrder));
    Order made(rest.begin() + std::ptrdiff_t(byOrder), rest.end());
    SortBy(made, songs, [](const YoutubeSongData& song) { return song.mC; });
    ranked.insert(ranked.end(), made.begin(), made.end());
    return Kept(songs, badges, ranked, myList, genre, search);
}

Songs RankHotSong(const Songs& catalogue, const Data::YoutubeServerSelected& config, HotSongFilter filter,
                  const Songs& myList, std::string_view search) {
    // The rows carry the badges that the catalogue list gives the same songs.
    const Songs& songs = catalogue;
    Order badgeOrder, featured;
    Badges badges = Badged(songs, config, myList, badgeOrder, featured);
    Order order(songs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto catalogueOrder = [](const YoutubeSongData& song) { return song.o; };
    auto plays = [](const YoutubeSongData& song) { return song.pC; };
    switch (filter) {
        case HotSongFilter::Old: SortBy(order, songs, catalogueOrder, true); break;
        case HotSongFilter::New: SortBy(order, songs, catalogueOrder); break;
        case HotSongFilter::TopList: SortBy(order, songs, plays); break;
        case HotSongFilter::All: {
            SortBy(order, songs, plays);
            std::size_t head = std::min(HotCount, order.size());
            Order rest(order.begin() + std::ptrdiff_t(head), order.end());
            Order pinned;
            for (const std::string& id : config.hotsong) {
                auto place = PlaceOf(rest, songs, id);
                if (!place) continue;
                badges[rest[*place]].hot = true;
                pinned.push_back(rest[*place]);
                rest.erase(rest.begin() + std::ptrdiff_t(*place));
            }
            if (pinned.empty()) break;
            order.resize(head);
            order.insert(order.end(), pinned.begin(), pinned.end());
            order.insert(order.end(), rest.begin(), rest.end());
            break;
        }
    }
    return Kept(songs, badges, order, myList, {}, search);
}

Songs FilterMyList(const Songs& myList, MyListFilter filter, std::string_view search) {
    std::string key = SearchKey(search);
    Songs kept;
    for (const YoutubeSongData& song : myList) {
        bool shown = filter == MyListFilter::MyFavorite ? song.isFavorite
                     : filter == MyListFilter::MyMake   ? song.isMake
                                                        : song.isFavorite || song.isMake;
        if (shown && Matches(song, key)) kept.push_back(song);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const YoutubeSongData& a, const YoutubeSongData& b) {
        return a.UploadTime > b.UploadTime;
    });
    return kept;
}

}  // namespace Quenvar::Music::YoutubeRanking
