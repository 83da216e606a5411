/*
 * Checks that PreserveSetting keeps its values per player in a Preferences store, under keys made
 * of the player's id and a suffix. Every value reads as off or zero until SetUserID is called,
 * which then loads that player's values or the defaults.
 */
#include <gtest/gtest.h>

#include "core/services/PreserveSetting.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

struct PlayerSettings : testing::Test {
    TempDir folder;
    Preferences store{folder / "preferences.json"};

    // The order is music, click, vibration, notices, language; the expected tuples below follow
    // it.
    static std::tuple<int, int, bool, bool, int> Read(const PreserveSetting& s) {
        return {s.GameMusicVolume(), s.GameMusicVolumeClick(), s.VibrateIsOn(), s.PushNoticeOn(),
                s.Language()};
    }
};

TEST_F(PlayerSettings, AllOffUntilKeyedToAPlayerThenTheDefaults) {
    store.SetInt("_MusicOn", 1);  // keys of no player must not leak into the unkeyed state
    PreserveSetting settings(store);
    EXPECT_EQ(Read(settings), std::make_tuple(0, 0, false, false, 0));
    settings.SetUserID("p1");
    EXPECT_EQ(Read(settings), std::make_tuple(1, 0, true, true, 0));
    EXPECT_EQ(store.GetString("UserID"), "p1");
}

TEST_F(PlayerSettings, EachPlayerKeepsTheirOwnUnderTheirIdAndOnlyOneMeansOn) {
    PreserveSetting settings(store);
    settings.SetUserID("p1");
    settings.SetGameMusicVolume(0);
    settings.SetGameMusicVolumeClick(1);
    settings.SetVibrateIsOn(false);
    settings.SetLanguage(1);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store.GetInt("p1_MusicOn", -1), 0);
    EXPECT_EQ(store.GetInt("p1_MusicOnClick", -1), 1);
    EXPECT_EQ(store.GetInt("p1_VibrateOn", -1), 0);
    EXPECT_EQ(store.GetInt("p1_Language", -1), 1);

    // A stored 2 reads as off, since just 1 means on. The other values of p2 have no keys and come
    // out as defaults.
    store.SetInt("p2_VibrateOn", 2);
    settings.SetUserID("p2");
    EXPECT_EQ(Read(settings), std::make_tuple(1, 0, false, true, 0));

    // A new run remembers the last player, and their settings wait for the boot screen.
    PreserveSetting next(store);
    EXPECT_EQ(next.UserID(), "p2");
    EXPECT_EQ(Read(next), std::make_tuple(0, 0, false, false, 0));
    next.SetUserID("p1");
    // Brings back what p1 stored above; notices were never changed and keep their default of true.
    EXPECT_EQ(Read(next), std::make_tuple(0, 1, false, true, 1));
}

}  // namespace
}  // namespace Quenvar::Music
