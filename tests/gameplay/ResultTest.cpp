/*
 * Checks what follows a run: the result screen's texts, stars and rewards, and where its buttons
 * lead. Most tests boot the game, play the Home song by script until a tile is missed, then
 * compare the screen with the player's data and with the run's state. ShowResult skips the run and
 * sends a made-up record to the screen, while the tests of the level and reward rules call
 * ResultHandOff directly on a table of cases. The played songs and the current music tab are
 * static members of MainMenuSys, so a test that depends on them sets them before its run.
 */
#include <algorithm>

#include "RunGame.h"
#include "core/widgets/LocalisedText.h"
#include "data/StaticData.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "gameplay/GamePlayResultSysPara.h"
#include "gameplay/ResultHandOff.h"

namespace Quenvar::Music {
namespace {

using Data::RewardType;

class ResultScreen : public RunGame {
protected:
    static const Data::GameSongsConfigDataMap& Songs() {
        return *Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
    }
    // The song must be in the player's list, as the result of the lookup is dereferenced
    // unchecked. The reference reaches the live data, so writing through it sets up the player's
    // record.
    Data::OwnerSongData& Owned(int songID) { return *Player().songsOwner.GetDataByID(songID); }
    int HomeSong() { return Menu().MainSong()->id; }

    /// Plays until the run has its first star, then lets a tile go by.
    void PlayToAStarThenMiss() {
        // Steps of half a second, 200 at most, so a run that never earns a star fails the
        // assertion below instead of looping for ever. Stopping at the first star keeps the count
        // at exactly 1.
        for (int step = 0; step < 200 && State()["stars"] == 0; ++step) Run("autoplay 0.5");
        ASSERT_EQ(State()["stars"], 1);
        PlayThenMiss(0);
    }

    /// Enters the result screen with a record made here.
    void ShowResult(GamePlayResutlData record) {
        // The same kind of event that enters the play screen, carrying a finished record instead
        // of a song.
        GameEvent event(EventMainType::ChangeSys,
                        std::make_shared<GamePlayResultSysPara>(true, std::move(record)));
        QGameCore::GetInstance().GetEventMgr().SendEvent(event);
        Run("wait 2");
        ASSERT_EQ(Screen(), ESubSys::GAMEPLAYRESULT_SYS);
    }

    // Expected texts are looked up by key as the screen's are, so the checks do not hang on the
    // wording or the language.
    static std::string Shown(const char* key, std::vector<std::string> param = {}) {
        return LocalisedText::Of(key, param);
    }
};

TEST_F(ResultScreen, AnUntappedTileEndsTheRunAndTheResultShowsItAndGrantsItsGoldOnce) {
    Boot();
    // The player's best on the song: five crowns, which the start panel shows as two filled crowns of three.
    Owned(HomeSong()).highestScore = 123456;
    Owned(HomeSong()).highestStar = 5;
    Run("tap PlaySongButton");
    Run("until StartBtn");
    EXPECT_EQ(Text("InfoCard/ScoreValue"), "123,456");
    // Slots 0 to 2 are stars and slots 3 to 5 crowns. With a best of 5 the star slots are hidden,
    // slots 3 and 4 are passed and slot 5 is not.
    EXPECT_FALSE(Shows("HighStar/Star0"));
    EXPECT_TRUE(Shows("HighStar/Star3/Pass"));
    EXPECT_TRUE(Shows("HighStar/Star4/Pass"));
    EXPECT_TRUE(Shows("HighStar/Star5/NotPass"));
    EXPECT_FALSE(Shows("HighStar/Star5/Pass"));
    Run("wait 0.5");
    Run("tap StartBtn");
    Run("wait 3.1");
    // Read once the run is under way and before any reward, as the base for both gold checks
    // below.
    int gold = Player().gold;

    Run("autoplay 12");
    // Taken before the miss, so that the later comparison shows that the missed tile adds nothing
    // to the note count.
    nlohmann::json played = State();
    ASSERT_GT(played["notes"].get<int>(), 0);
    PlayThenMiss(0);
    nlohmann::json state = State();
    EXPECT_EQ(state["playState"], "GameOver");
    EXPECT_EQ(state["notes"], played["notes"]);
    EXPECT_EQ(Text("GamePlayResult/ScoreText"), Score(state["score"]));
    EXPECT_EQ(Text("SongTitle"), Menu().MainSong()->songName);
    // Not a new best, which stays as it was, as do the five crowns.
    EXPECT_EQ(Text("HighScore"), Shown("gameplay_hightscore", {"123,456"}));
    EXPECT_EQ(Owned(HomeSong()).highestScore, 123456);
    EXPECT_EQ(Owned(HomeSong()).highestStar, 5);
    int stars = state["stars"];
    // The slots count from 0: with 2 stars, slots 0 and 1 are passed and slot 2 is not.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(Shows(fmt::format("StarGrid/Star{}/Pass", slot)), slot < stars) << slot;
    EXPECT_FALSE(Shows("StarGrid/Star3"));

    // The order is fixed, experience first and gold second, and the checks below index the list by
    // it.
    const auto& rewards = Result().Data().rewards;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(Text("RewardExp/RewardCount"),
              fmt::format("{}(+{})", rewards[0].rewardCount, rewards[0].rewardCountBonus));
    EXPECT_EQ(Text("RewardGold/RewardCount"), std::to_string(rewards[1].rewardCount));
    // The gold is already granted while the result shows. The same sum is checked again in the
    // menu, where a second grant on leaving would show.
    EXPECT_EQ(Player().gold, gold + rewards[1].rewardCount);
    // Home, and back again to the menu: the gold came once.
    Run("tap HomeButton");
    Run("wait 1.5");
    EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
    EXPECT_TRUE(Shows("PlaySongButton"));
    EXPECT_EQ(MainMenuSys::currentTab, MainMenuTab::HomeTab);
    EXPECT_EQ(Player().gold, gold + rewards[1].rewardCount);
}

TEST_F(ResultScreen, RestartChargesALifeAndPlaysTheSameSongAndTheBackKeyLeadsToTheMenu) {
    Boot();
    StartHomeSong();
    PlayThenMiss(0);
    // Without a star there is no next song; home and restart close in on the middle.
    EXPECT_FALSE(Shows("AddFavoriteButton"));
    EXPECT_TRUE(Shows("RestartButton"));
    EXPECT_EQ(Text("HighScore"), Shown("gameplay_hightscore", {"0"}));
    // Read after the first run was charged, so the difference below is the restart's life alone.
    int lives = Player().life;
    Run("tap RestartButton");
    Run("until StartBtn");
    EXPECT_EQ(Screen(), ESubSys::GAMEPLAY_SYS);
    EXPECT_EQ(Play().Para()->songID, HomeSong());
    EXPECT_EQ(Player().life, lives - 1);

    Run("wait 0.5");
    Run("tap StartBtn");
    Run("wait 3.1");
    PlayThenMiss(0);
    Run("back");
    Run("wait 1.5");
    EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
    EXPECT_TRUE(Shows("PlaySongButton"));
    EXPECT_FALSE(Play().Para()->clip) << "the song is let go";
}

TEST_F(ResultScreen, RestartWithoutLivesOffersThemForGoldOrTheStore) {
    Boot();
    StartHomeSong();
    PlayThenMiss(0);
    // With gold enough, two lives for 200 of it; the run then charges one.
    Player().life = 0;
    Player().gold = 250;
    Run("tap RestartButton");
    Run("wait 0.5");
    ASSERT_TRUE(Shows("BuyLifeButton"));
    EXPECT_EQ(Screen(), ESubSys::GAMEPLAYRESULT_SYS);
    Run("tap BuyLifeButton");
    Run("until StartBtn");
    // 250 - 200 leaves 50 gold, and 0 + 2 bought - 1 for the run leaves 1 life.
    EXPECT_EQ(Player().gold, 50);
    EXPECT_EQ(Player().life, 1);

    // Without, the question that leads to the store.
    Run("wait 0.5");
    Run("tap StartBtn");
    Run("wait 3.1");
    PlayThenMiss(0);
    Player().life = 0;
    // 150 is below the price of 200, so the offer to buy gives way to the question and nothing is
    // taken.
    Player().gold = 150;
    Run("tap RestartButton");
    Run("wait 0.5");
    EXPECT_FALSE(Shows("BuyLifeButton"));
    EXPECT_EQ(Text("ConfirmDialog/Content"), Shown("not_enough_life"));
    EXPECT_EQ(Screen(), ESubSys::GAMEPLAYRESULT_SYS);
    EXPECT_EQ(Player().gold, 150);
}

TEST_F(ResultScreen, NextSongFollowsAStarToTheFirstLevelSongNotYetPlayed) {
    Boot();
    StartHomeSong();
    PlayToAStarThenMiss();
    ASSERT_TRUE(Shows("AddFavoriteButton"));
    EXPECT_EQ(Text("HighScore"), Shown("gameplay_new_hightscore", {Score(Result().Data().score)}));
    // A starred run puts its song in this list, and the next song is chosen from those not in it.
    auto& played = MainMenuSys::levelSongPlay;
    EXPECT_NE(std::find(played.begin(), played.end(), HomeSong()), played.end());
    auto level = Songs().GetSongByLevel(0);
    // Works out the expected song apart from the game: the first in table order of level 0 that is
    // not in the list. The Home song is in it by now, so it cannot be picked again.
    auto next = std::find_if(level.begin(), level.end(), [&](auto& song) {
        return std::find(played.begin(), played.end(), song.id) == played.end();
    });
    ASSERT_NE(next, level.end());
    int lives = Player().life;

    Run("tap AddFavoriteButton");
    Run("until StartBtn");
    EXPECT_EQ(Play().Para()->songID, next->id);
    EXPECT_EQ(Play().Para()->gameType, GameType::Official);
    EXPECT_EQ(Player().life, lives - 1);
}

TEST_F(ResultScreen, NextSongAfterTheWholeFirstLevelStartsTheRoundAgain) {
    Boot();
    // Every song of level 0 has been played in a row.
    auto level = Songs().GetSongByLevel(0);
    // The list is static and may hold songs from earlier runs, so it is emptied before it is
    // filled with the whole level.
    MainMenuSys::levelSongPlay.clear();
    for (auto& song : level) MainMenuSys::levelSongPlay.push_back(song.id);
    StartHomeSong();
    PlayToAStarThenMiss();
    Run("tap AddFavoriteButton");
    Run("until StartBtn");
    // With no unplayed song left, the choice falls back to the first of the level and the list is
    // emptied, so the round begins anew.
    EXPECT_EQ(Play().Para()->songID, level.front().id);
    EXPECT_TRUE(MainMenuSys::levelSongPlay.empty());
}

TEST_F(ResultScreen, ALevelClearedFromTheLevelListRaisesThePlayerAndGivesTheNextLevelsSongs) {
    Boot();
    // Every other song of level 0, each a new player's own, has a star already.
    for (auto& song : Songs().GetSongByLevel(0)) {
        ASSERT_TRUE(Player().songsOwner.GetDataByID(song.id)) << song.id;
        // Only the Home song is left without a star, so one star on it completes the level.
        if (song.id != HomeSong()) Owned(song.id).highestStar = 1;
    }
    auto nextLevel = Songs().GetSongByLevel(1);
    ASSERT_FALSE(nextLevel.empty());

    // From the album list the level stays.
    MainMenuSys::currentMusicTab = MusicOnUIEvent::Album;
    StartHomeSong();
    PlayToAStarThenMiss();
    EXPECT_EQ(Player().level, 0);
    EXPECT_FALSE(Player().songsOwner.GetDataByID(nextLevel.front().id));

    MainMenuSys::currentMusicTab = MusicOnUIEvent::Level;
    // The first run gave the song its star, so it is taken back to let the second run complete the
    // level afresh.
    Owned(HomeSong()).highestStar = 0;
    Run("tap RestartButton");
    Run("until StartBtn");
    Run("wait 0.5");
    Run("tap StartBtn");
    Run("wait 3.1");
    PlayToAStarThenMiss();
    EXPECT_EQ(Player().level, 1);
    for (auto& song : nextLevel) {
        const auto* owned = Player().songsOwner.GetDataByID(song.id);
        // Compares both ways: songs unlocked by level must have been given, and songs unlocked by
        // other means must still be missing.
        EXPECT_EQ(bool(owned), song.unlockType == Data::SongUnlockType::SongUnlockType_Level) << song.id;
    }
}

TEST_F(ResultScreen, ThePlayerLevelRuleCountsStarsAndStopsAtTheLastLevel) {
    Boot();
    struct Case {
        const char* what;
        int unlockLevel;
        int playerLevel;
        int star;
        bool othersStarred;
        int reached;
    };
    // The last column is the level reached, or -1 where no change of level may be recorded. The
    // fourth case clears level 0, which leads to level 1, where the player already is.
    const Case cases[] = {
        {"every song starred", 0, 0, 1, true, 1},
        {"this run has no star", 0, 0, 0, true, -1},
        {"one song without a star", 0, 0, 1, false, -1},
        {"the player is there already", 0, 1, 1, true, -1},
        {"past the last level", ResultHandOff::MaxPlayerLevel, 0, 1, true, -1},
    };
    for (const Case& test : cases) {
        Data::UserData player = Player();
        player.level = test.playerLevel;
        auto level = Songs().GetSongByLevel(test.unlockLevel);
        // The level past the last may have no songs, and then any id will do for the played one.
        int played = level.empty() ? 1 : level.front().id;
        // The played song's stored best stays 0 on purpose: its star must come from the run's own
        // count. In the case of one song without a star, the last song of the level is left at 0
        // as well.
        for (auto& song : level)
            if (auto* owned = player.songsOwner.GetDataByID(song.id))
                owned->highestStar = song.id != played && (test.othersStarred || song.id != level.back().id);
        std::vector<int> counted;
        // A copy for the rule to change, while player.songsOwner stays as the measure of what was
        // added.
        Data::SongOwnerDataList owned = player.songsOwner;
        Data::UserDataChanges changes;
        ResultHandOff::ApplyPlayerLevelRule(player, played, test.unlockLevel, test.star, counted, owned,
                                            changes);
        // A star counts the song as played even when the level does not change; a run without one
        // never does.
        EXPECT_EQ(std::find(counted.begin(), counted.end(), played) != counted.end(), test.star > 0)
            << test.what;
        if (test.reached < 0) {
            EXPECT_FALSE(changes.contains("level")) << test.what;
            EXPECT_EQ(owned, player.songsOwner) << test.what;
        } else {
            ASSERT_TRUE(changes.contains("level")) << test.what;
            EXPECT_EQ(std::get<std::int32_t>(changes["level"]), test.reached);
            auto next = Songs().GetSongByLevel(1);
            auto unlocked = std::count_if(next.begin(), next.end(), [](auto& song) {
                return song.unlockType == Data::SongUnlockType::SongUnlockType_Level;
            });
            // Exactly the level 1 songs unlocked by level are added. An extra song or a duplicate
            // would make the list too long.
            EXPECT_EQ(owned.songsOwner.size(), player.songsOwner.songsOwner.size() + std::size_t(unlocked));
        }
    }
}

TEST_F(ResultScreen, RewardsPayForTheNotesAndForEachNewStarOnce) {
    Boot();
    struct Case {
        int notes, index, star, bestBefore;
        int exp, expBonus, gold;
    };
    // The table pays (gold, experience) 1: (20, 5), 2: (30, 5), 3: (50, 10), 4: (60, 10), 5: (80, 15).
    const Case cases[] = {
        {100, 30, 1, 0, 1, 5, 13 + 20},       {100, 30, 1, 1, 1, 0, 13}, {100, 0, 0, 0, 1, 0, 1},
        {100, 40, 5, 3, 5, 25, 54 + 60 + 80}, {100, 10, 3, 5, 3, 0, 31},
    };
    for (const Case& test : cases) {
        Data::OwnerSongData owned(1, Data::SongUnlockType::SongUnlockType_Level);
        owned.highestStar = test.bestBefore;
        auto rewards = ResultHandOff::GetRewardData(test.notes, test.index, test.star, &owned);
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(rewards[0].rewardType, RewardType::RewardType_Exp);
        EXPECT_EQ(rewards[0].rewardCount, test.exp) << test.index << " " << test.star;
        EXPECT_EQ(rewards[0].rewardCountBonus, test.expBonus) << test.index << " " << test.star;
        EXPECT_EQ(rewards[1].rewardType, RewardType::RewardType_Gold);
        EXPECT_EQ(rewards[1].rewardCount, test.gold) << test.index << " " << test.star;
    }
    EXPECT_TRUE(ResultHandOff::GetRewardData(100, 30, 1, nullptr).empty()) << "a song not owned pays nothing";
}

TEST_F(ResultScreen, ADeviceSongShowsItsCrownsEvenGoneFromTheLibraryAndANextOneThatCannotLoadIsTold) {
    Boot();
    // The played song has left the library; the one left cannot be read.
    Data::LibrarySongData left;
    left.ID = 2;
    left.ti = "Left Behind";
    left.Path = (storage / "missing.mp3").string();
    left.LevelPath = (storage / "missing.json").string();
    // The library holds just song 2 while the record is for song 1, so the title can only come
    // from currentSongName.
    Data::StaticData::Current().userLibraryData->songList.songList = {left};
    GamePlaySys::currentSongName = "Gone Song";
    GamePlayResutlData record;
    record.songID = 1;
    record.gameType = GameType::Local;
    record.star = 5;
    record.score = 1234;
    // Both entries are needed, in the order experience then gold, even with nothing to pay.
    record.rewards = {{RewardType::RewardType_Exp, 0}, {RewardType::RewardType_Gold, 0}};
    ShowResult(record);

    EXPECT_EQ(Text("SongTitle"), "Gone Song");
    EXPECT_EQ(Text("GamePlayResult/ScoreText"), "1,234");
    EXPECT_EQ(Text("HighScore"), Shown("gameplay_new_hightscore", {"1,234"}));
    EXPECT_FALSE(Shows("StarGrid/Star0"));
    EXPECT_TRUE(Shows("StarGrid/Star3/Pass"));
    EXPECT_TRUE(Shows("StarGrid/Star4/Pass"));
    EXPECT_FALSE(Shows("StarGrid/Star5/Pass"));
    EXPECT_EQ(Text("RewardExp/RewardCount"), "0(+0)");
    EXPECT_EQ(Text("RewardGold/RewardCount"), "0");

    // The life count must not move: a next song that fails to load costs nothing, the result
    // screen stays, and the loading panel is gone again.
    int lives = Player().life;
    Run("tap AddFavoriteButton");
    Run("wait 1");
    EXPECT_EQ(Screen(), ESubSys::GAMEPLAYRESULT_SYS);
    EXPECT_EQ(Text("CongratulationPopup/Discription"), Shown("error_network"));
    EXPECT_FALSE(Shows("Loading/Background"));
    EXPECT_EQ(Player().life, lives);
}

}  // namespace
}  // namespace Quenvar::Music
