/*
 * Checks how the ranking functions turn a song catalogue, a server configuration and the player's
 * own list into the rows to show. The tests build plain records with `Song` or `Ten`, call a
 * ranking function directly, then compare the resulting ids in order through `Ids` and the rows
 * that carry a flag through `Marked`. Nothing is shared between tests: inputs are locals and
 * results come back as new lists. `Ten` ranks differently by plays, catalogue order and made
 * count, so an expected order shows which key was at work.
 */
#include "menu/YoutubeRanking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quenvar::Music {
namespace {

using Data::YoutubeServerSelected;
using Data::YoutubeSongData;
using YoutubeRanking::Songs;

/// A catalogue song: its id names its video "v<id>"; plays, catalogue order and levels made.
YoutubeSongData Song(int id, int plays, int order = 0, int made = 0, std::vector<std::string> genres = {}) {
    YoutubeSongData song;
    song.ID = id;
    // Both `ID` and `vId` follow from the id, so a song built once for the catalogue and again for
    // the player's list or named as "v8" in a configuration is the same song.
    song.vId = "v" + std::to_string(id);
    song.ti = "Title " + std::to_string(id);
    song.ar = "Artist";
    song.pC = plays;
    song.o = order;
    song.mC = made;
    song.ge = std::move(genres);
    return song;
}

std::vector<int> Ids(const Songs& songs) {
    std::vector<int> ids;
    for (const auto& song : songs) ids.push_back(song.ID);
    return ids;
}

// Keeps the row order, so an expected list states both which songs are flagged and how they rank
// among themselves.
template <class Flag>
std::vector<int> Marked(const Songs& songs, Flag flag) {
    std::vector<int> ids;
    for (const auto& song : songs)
        if (flag(song)) ids.push_back(song.ID);
    return ids;
}

/// Ten songs whose plays fall with their id, and whose catalogue order and made counts cross it.
Songs Ten() {
    Songs songs;
    // Id 7 gets 930 plays, order 7 % 4 = 3 and 49 % 10 = 9 levels made; id 8 gets 920, 0 and 6.
    // Plays and made counts are distinct, while catalogue order repeats and so leaves ties for the
    // next key.
    for (int id = 1; id <= 10; ++id) songs.push_back(Song(id, 1000 - id * 10, id % 4, (id * 7) % 10));
    return songs;
}

TEST(YoutubeRanking, TheCatalogueListPinsFeaturedSongsThenRanksByPlaysOrderAndLevelsMade) {
    YoutubeServerSelected config;
    // "v1" is part of "v1" and of "v10": the first in the server's order is pinned; an empty id and an id
    // already pinned pin nothing more.
    config.youtube = {"v9", "", "v1", "v9", "nothing"};
    config.news = {"v3", "v1", "v8"};
    config.hard = {"v4", "v1"};
    // Song 8 is also in `config.news`; this record with `isNew` off is what keeps it from being
    // marked new below.
    Songs myList = {Song(8, 0)};
    myList[0].isNew = false;

    Songs ranked = YoutubeRanking::RankMySong(Ten(), config, myList, "", "");

    // Pinned 9 and 1; then 2, 3, 4 by plays; then of the rest by catalogue order (5:1 6:2 7:3 8:0 10:2)
    // 7 and 6; then by levels made (5:5 8:6 10:0) 8, 5, 10.
    EXPECT_EQ(Ids(ranked), (std::vector<int>{9, 1, 2, 3, 4, 7, 6, 8, 5, 10}));
    // The hot mark does not follow the final position: 5 is second from last yet marked as one of
    // the five most played, and 9 is marked although only a pin brought it up.
    EXPECT_EQ(Marked(ranked, [](auto& s) { return s.bHot; }), (std::vector<int>{9, 1, 2, 3, 4, 5}));
    // The most played song is never new or hard; a new song the player has seen is not new again.
    EXPECT_EQ(Marked(ranked, [](auto& s) { return s.isNew; }), std::vector<int>{3});
    EXPECT_EQ(Marked(ranked, [](auto& s) { return s.isHard; }), std::vector<int>{4});
}

TEST(YoutubeRanking, ShortOrEmptyCataloguesRankWithoutFailing) {
    // Every configured list names a song that an empty catalogue cannot supply, so a lookup that
    // finds nothing must be harmless.
    YoutubeServerSelected config{.hotsong = {"v1"}, .youtube = {"v1"}, .news = {"v1"}, .hard = {"v1"}};
    EXPECT_TRUE(YoutubeRanking::RankMySong({}, config, {}, "", "").empty());
    EXPECT_TRUE(YoutubeRanking::RankHotSong({}, config, HotSongFilter::All, {}, "").empty());

    // The only song is also the most played one, so it becomes hot and its entries in `news` and
    // `hard` have no effect.
    Songs one = YoutubeRanking::RankMySong({Song(1, 5)}, {.news = {"v1"}, .hard = {"v1"}}, {}, "", "");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].bHot);
    EXPECT_FALSE(one[0].isNew);
    EXPECT_FALSE(one[0].isHard);

    // Three songs are fewer than the leading places to fill: they come back by plays (3, 2, 1) and
    // all of them are hot.
    Songs three = YoutubeRanking::RankMySong({Song(1, 1), Song(2, 3), Song(3, 2)}, {}, {}, "", "");
    EXPECT_EQ(Ids(three), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Marked(three, [](auto& s) { return s.bHot; }).size(), 3u);
}

TEST(YoutubeRanking, FlagsComeFromEachBuildAndNotFromTheRecordsGiven) {
    Songs catalogue = Ten();
    for (auto& song : catalogue) song.bHot = song.isNew = song.isHard = song.isFavorite = true;
    Songs ranked = YoutubeRanking::RankMySong(catalogue, {}, {}, "", "");
    // `bHot` is left out of this check because ranking sets it on the leading songs whatever the
    // input held.
    EXPECT_EQ(Marked(ranked, [](auto& s) { return s.isNew || s.isHard || s.isFavorite; }),
              std::vector<int>{});
    EXPECT_TRUE(catalogue[0].isNew) << "the catalogue itself is left as it came";
}

TEST(YoutubeRanking, GenresMatchWholeAndTheSearchIgnoresCaseAndSurroundingSpace) {
    Songs catalogue = {Song(1, 9, 0, 0, {"pop/funk"}), Song(2, 8, 0, 0, {"pop"}),
                       Song(3, 7, 0, 0, {"latin", "pop/funk"}), Song(4, 6)};
    catalogue[0].ti = "Ode to Joy";
    catalogue[1].ar = "JOYFUL band";
    catalogue[3].ti = "Đàn Bầu";

    // Song 2 has only "pop", which is part of "pop/funk" but not equal to it, so it stays out.
    // Song 3 matches through its second genre.
    EXPECT_EQ(Ids(YoutubeRanking::RankMySong(catalogue, {}, {}, "pop/funk", "")), (std::vector<int>{1, 3}));
    // The trimmed text is found in the title of song 1 and in the artist of song 2, so both fields
    // are searched.
    EXPECT_EQ(Ids(YoutubeRanking::RankMySong(catalogue, {}, {}, "", "  jOy ")), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(YoutubeRanking::RankMySong(catalogue, {}, {}, "pop/funk", "joy")), std::vector<int>{1});
    // Ignoring case has to reach beyond ASCII: "ĐÀN" must find "Đàn Bầu".
    EXPECT_EQ(Ids(YoutubeRanking::RankMySong(catalogue, {}, {}, "", "ĐÀN")), std::vector<int>{4});
    EXPECT_TRUE(YoutubeRanking::RankMySong(catalogue, {}, {}, "rock", "").empty());
}

TEST(YoutubeRanking, TheHotListOrdersByItsChipAndPlacesConfiguredSongsAfterTheFirstFive) {
    Songs catalogue = Ten();
    YoutubeServerSelected config{.hotsong = {"v8", "v2", "v10"}};

    Songs all = YoutubeRanking::RankHotSong(catalogue, config, HotSongFilter::All, {}, "");
    // Song 2 is already among the first five and stays put; 8 and 10 move in right after 5, and 6,
    // 7 and 9 follow by plays.
    EXPECT_EQ(Ids(all), (std::vector<int>{1, 2, 3, 4, 5, 8, 10, 6, 7, 9}));
    EXPECT_TRUE(all[5].bHot && all[6].bHot);

    // Every configured song among the first five: the order by plays, unchanged.
    Songs none =
        YoutubeRanking::RankHotSong(catalogue, {.hotsong = {"v1", "v5"}}, HotSongFilter::All, {}, "");
    EXPECT_EQ(Ids(none), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Catalogue order id % 4, equal keys in catalogue order.
    EXPECT_EQ(Ids(YoutubeRanking::RankHotSong(catalogue, {}, HotSongFilter::New, {}, "")),
              (std::vector<int>{3, 7, 2, 6, 10, 1, 5, 9, 4, 8}));
    EXPECT_EQ(Ids(YoutubeRanking::RankHotSong(catalogue, {}, HotSongFilter::Old, {}, "")),
              (std::vector<int>{4, 8, 1, 5, 9, 2, 6, 10, 3, 7}));
    std::reverse(catalogue.begin(), catalogue.end());
    // The reversed catalogue would give 10 before 1 if its order were kept; plays (990 against
    // 900) put 1 first. The search text also matches "Title 10".
    EXPECT_EQ(Ids(YoutubeRanking::RankHotSong(catalogue, {}, HotSongFilter::TopList, {}, "Title 1")),
              (std::vector<int>{1, 10}));
}

TEST(YoutubeRanking, FavouritesOfThePlayersListAreMarkedOnTheFirstRowOfTheirSong) {
    // Id 2 appears twice, with 2 plays and 1, so its rows land at positions 1 and 2 and only the
    // earlier one may take the mark.
    Songs catalogue = {Song(1, 3), Song(2, 2), Song(2, 1)};
    Songs myList = {Song(2, 0), Song(1, 0)};
    myList[0].isFavorite = true;
    for (HotSongFilter filter : {HotSongFilter::All, HotSongFilter::TopList}) {
        Songs hot = YoutubeRanking::RankHotSong(catalogue, {}, filter, myList, "");
        EXPECT_EQ(Marked(hot, [](auto& s) { return s.isFavorite; }), std::vector<int>{2});
        EXPECT_TRUE(hot[1].isFavorite);
        EXPECT_FALSE(hot[2].isFavorite);
    }
}

TEST(YoutubeRanking, ThePlayersListShowsItsChipsSongsNewestFirst) {
    Songs mine = {Song(1, 0), Song(2, 0), Song(3, 0), Song(4, 0)};
    mine[0].isFavorite = true;
    mine[0].UploadTime = 10;
    mine[1].isMake = true;
    mine[1].UploadTime = 30;
    mine[2].isFavorite = mine[2].isMake = true;
    mine[2].UploadTime = 20;
    mine[3].UploadTime = 40;  // neither: it stays out of every chip
    mine[2].ti = "Only Match";

    // Upload times 30, 20 and 10 give 2, 3, 1. Song 3 is both favourite and made, so it appears
    // under each chip but only once under `All`.
    EXPECT_EQ(Ids(YoutubeRanking::FilterMyList(mine, MyListFilter::All, "")), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Ids(YoutubeRanking::FilterMyList(mine, MyListFilter::MyFavorite, "")),
              (std::vector<int>{3, 1}));
    EXPECT_EQ(Ids(YoutubeRanking::FilterMyList(mine, MyListFilter::MyMake, "")), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(YoutubeRanking::FilterMyList(mine, MyListFilter::All, " only ")), std::vector<int>{3});
}

}  // namespace
}  // namespace Quenvar::Music
