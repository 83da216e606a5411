
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/io/Preferences.h"
#include "menu/TabsGame.h"
#include "support/WritePackage.h"

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;

constexpr const char* VersionKey = "versiongame";

/// The songs a player owns, as the shipped game works them out at start: the song table as it may be
/// downloaded, the device's memory, and the preference that remembers which version last rebuilt them.
class SongOwnership : public TabsGame {
protected:
    fs::path PreferencesFile() const { return storage.Path() / "preferences.json"; }

    /// Sets or removes the stored version, while the game is not running.
    void StoreVersion(std::optional<std::string> version) {
        Preferences store(PreferencesFile());
        if (version)
            store.SetString(VersionKey, *version);
        else
            store.DeleteKey(VersionKey);
    }
    /// Starts the game again on the same storage folder, back to the menu.
    void Restart() {
        driver = std::make_unique<Driver>();
        Run("until HomeTab");
    }
};

TEST_F(SongOwnership, AnUpdateRebuildsTheSongsOnceAndTheVersionIsRemembered) {
    const std::string version = QUENVAR_VERSION;
    constexpr int LaterSong = 13;  // a song of level 1, held by level
    // A player of level 0 holding a song of a later level by level alone, as an older table gave it; the
    // record is saved as the game quits.
    auto quitHoldingTheLaterSong = [&] {
        if (!Player().songsOwner.GetDataByID(LaterSong))
            Player().songsOwner.songsOwner.emplace_back(LaterSong,
                                                        Data::SongUnlockType::SongUnlockType_Level);
        driver.reset();
    };
    Open();
    ASSERT_EQ(Player().level, 0);
    quitHoldingTheLaterSong();

    // Started again by the version that last rebuilt them, the songs stay as they are.
    StoreVersion(version);
    Restart();
    EXPECT_TRUE(Player().songsOwner.GetDataByID(LaterSong));
    quitHoldingTheLaterSong();

    // After an update they are rebuilt from the table, and the new version is remembered at once.
    StoreVersion("0.9.0");
    Restart();
    EXPECT_FALSE(Player().songsOwner.GetDataByID(LaterSong));
    EXPECT_TRUE(Player().songsOwner.GetDataByID(1));
    EXPECT_EQ(Preferences(PreferencesFile()).GetString(VersionKey), version);
}

TEST_F(SongOwnership, OnTheLeastMemorySongsUnlockedByAdvertisementsAreLeftOut) {
    // A downloaded song table with a song of each of the two levels unlocked by watching an advertisement.
    constexpr int FirstLevelAd = 20, ListedLevelAd = 21;
    auto prepare = [](const fs::path& storage) {
        WritePackage(storage / "HttpAssets/configs/gamesongconfig",
                     {{"gamesongconfig.txt",
                       "id;songName;albumID;authur;audioName;songImage;unlockLevel;unlockType;unlockCost;"
                       "unlockValue;difficultLevel\n"
                       "1;Ode to Joy;0;Ludwig van Beethoven;1;ode_to_joy.png;0;;;;1\n"
                       "2;Twinkle, Twinkle, Little Star;0;Traditional;2;twinkle_star.png;0;;;;1\n"
                       "3;Amazing Grace;0;Traditional;3;amazing_grace.png;0;;;;1\n"
                       "20;Canon in D;0;Johann Pachelbel;5;canon_in_d.png;0;SongUnlockType_WatchAds;;;1\n"
                       "13;Minuet in G;0;Christian Petzold;13;minuet_in_g.png;1;;;;2\n"
                       "21;Spring;0;Antonio Vivaldi;14;vivaldi_spring.png;1;SongUnlockType_WatchAds;;;3\n"}});
    };
    for (const char* megabytes : {"1024", "2048"}) {
        SCOPED_TRACE(megabytes);
        const bool listed = std::string(megabytes) != "1024";
        fs::remove(storage.Path() / "data.dat");
        Open({"", megabytes, prepare});
        // A new player owns the songs of level 0 that the table lists on this device.
        EXPECT_EQ(bool(Player().songsOwner.GetDataByID(FirstLevelAd)), listed);
        // The Music tab lists the songs of its level that the table lists on this device.
        int index = -1;
        LevelList().Adapter().GetModelByID(13, index);
        EXPECT_GE(index, 0);
        index = -1;
        LevelList().Adapter().GetModelByID(ListedLevelAd, index);
        EXPECT_EQ(index >= 0, listed);
        driver.reset();
    }
}

}  // namespace
}  // namespace Quenvar::Music
