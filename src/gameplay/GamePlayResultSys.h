#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/app/SubSysBase.h"
#include "data/UserDataValue.h"
#include "data/tables/GameSongsConfigData.h"
#include "gameplay/GamePlayResultSysPara.h"
#include "gameplay/GamePlayResutlData.h"
#include "gameplay/IGamePlayResultSysCallback.h"

namespace Quenvar::Music {

class GamePlayResultSysUI;
struct YoutubeVideoModel;

/// The screen after a run, in the menu's scene under the top bar: it shows what the run left, grants its
/// rewards once as it is entered, and offers the way on: home, the same song again, or the next song,
/// chosen by the kind of song just played. A restart or a next song needs the lives that the play screen
/// will charge (one for a built-in song, two for others); lacking them, the player is offered lives.
///
/// Made once at start, it also gives the play screen its display and its hand-off to this screen (see
/// `GamePlayHooks`).
class GamePlayResultSys : public SubSysBase, public IGamePlayResultSysCallback {
public:
    static constexpr std::string_view ResultSound = "Sounds/result_popup";
    /// The first moment's cover comes down at the timer's first call, after this many of its seconds.
    static constexpr int CoverSeconds = 0;

    GamePlayResultSys();
    ~GamePlayResultSys() override;

    void EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara) override;
    void ExitSys() override;

    /// An event name and a parameter name joined by "_".
    static std::string GetParamKey(std::string_view eventName, std::string_view paramName);

    // IGamePlayResultSysCallback.
    void OnToMainMenu() override;
    void OnRestart() override;
    void OnAddFavourite() override;
    void OnBonusClick(Ref<SceneObject> btn) override;
    void OnNextPlay() override;

    /// Loads a built-in song's package under the loading overlay and plays it; with no life left, offers
    /// lives; a package that does not load brings the network notice, and the player stays here.
    void PlayNextSong(int songId);
    /// Plays the song of `row` when the player owns it and it is active.
    void NextPlayLevelSong(const Data::GameSongsConfigData& row);
    /// Loads a device song's audio and level from the library and plays it at a drawn difficulty.
    void PlayNextSongLocal(int songId);
    /// The next video-site song: with no connection the network notice, then the menu; otherwise a new
    /// song of the server's list is drawn from its new songs, and its row made. Nothing plays it.
    void NextPlayYoutube();
    /// Does nothing: video-site songs are listed, not played.
    void OnPlayYoutube(const std::shared_ptr<YoutubeVideoModel>& model);
    /// The album's next song not yet played with a star; a finished album offers the first album not
    /// owned for sale.
    void PlayAlbum(int albumID, GameMode mode, int songId);
    /// Adds a bought song to the player's songs, through `save`, and refreshes the top bar.
    void PurchaseSongSuccess(int songID, Data::UserDataChanges& save);

    const GamePlayResutlData& Data() const { return data; }
    GamePlayResultSysUI* View() const { return sysUI.get(); }
    int CoverTimer() const { return timerID; }

private:
    /// Lives the song's kind needs.
    int LivesNeeded() const;
    void Restart();
    void AskForLives();
    void BuyLivesAndRestart();
    void SongLoadFailed();
    void PlayOfficial(const Data::GameSongsConfigData& row, int albumID, GameMode mode);
    void PlayNextOfficial();
    void PlayNextLocal();
    void BuyAlbum(int albumID);
    /// Runs `action` once the click has been heard.
    void AfterClick(Action action);

    int timerID = -1;
    int timePause = 0;
    Owned<GamePlayResultSysUI> sysUI;
    std::shared_ptr<GamePlayResultSysPara> para;
    GamePlayResutlData data;
    int clickTimer = -1;
};

}  // namespace Quenvar::Music
