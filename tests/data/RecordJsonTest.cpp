/*
 * Checks that records turn into JSON under their own field names, down through records nested in
 * lists.
 */
#include <gtest/gtest.h>

#include "data/records/RecordJson.h"
#include "data/records/UserData.h"
#include "data/records/UserLibraryData.h"

namespace Quenvar::Music::Data {
namespace {

TEST(RecordJson, NamesEveryStoredFieldOfNestedRecords) {
    UserData player = UserData::CreateNewUserData();
    player.gold = 1234;
    // The list record holds a vector of the same name, so the name appears twice on the path to a
    // song.
    player.songsOwner.songsOwner.push_back({});
    player.songsOwner.songsOwner.back().songID = 7;
    auto json = RecordJson::ToJson(player);
    EXPECT_EQ(json["gold"], 1234);
    EXPECT_EQ(json["songsOwner"]["songsOwner"][0]["songID"], 7);
    // Fields this test never assigns must be present as well.
    EXPECT_TRUE(json.contains("endOfDay"));
    EXPECT_TRUE(json.contains("levelClaim"));

    UserLibraryData library;
    library.songList.songList.push_back({});
    library.songList.songList.back().Title = "Mine";
    library.songList.songList.back().AlbumName = "Album";
    auto song = RecordJson::ToJson(library)["songList"]["songList"][0];
    EXPECT_EQ(song["Title"], "Mine");
    EXPECT_EQ(song["AlbumName"], "Album");
}

}  // namespace
}  // namespace Quenvar::Music::Data
