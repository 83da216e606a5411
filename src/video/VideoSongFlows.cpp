/*
 * Carries a video song from a button to a running level. Playing first swaps the row's data for
 * the entry in the player's list, then either starts the run or, when a file is gone, goes through
 * level making, which ends in the same start. The start checks lives, closes the video window,
 * loads sound and level, and sends the change of screen as an event. The loading overlay is shared
 * by all these steps, so each path that stops with an error has to take it down.
 */
#include "video/VideoSongFlows.h"

#include <filesystem>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/GameEvent.h"
#include "core/services/GameEventMgr.h"
#include "core/services/GameResourceMgr.h"
#include "core/widgets/LoadingUIMgr.h"
#include "data/StaticData.h"
#include "data/level/LevelFile.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "gameplay/GamePlaySysPara.h"
#include "video/VideoPlayDialog.h"
#include "video/VideoSiteUrls.h"
#include "video/VideoSongAudio.h"
#include "video/VideoSongMaker.h"
#include "video/YoutubeSongCalls.h"

namespace Quenvar::Music::VideoSongFlows {
namespace {

// The error code overload makes an unreadable path count as no file instead of throwing.
bool IsFile(const std::string& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

void ShowLoading(bool show) {
    LoadingUIMgr::GetInstance().ShowLoading(show, LoadingOrder);
}

/// Takes the overlay down first, so that closing the notice by the back key leaves none behind.
void Failed(const std::string& key) {
    ShowLoading(false);
    GameDialogMgr::GetInstance().OpenCongratulationDialog("error", key, {}, [] { ShowLoading(false); });
}

// Without player data the answer is no. Lives are only compared here, not taken.
bool EnoughLives() {
    const auto& player = Data::StaticData::Current().userData;
    return player && player->life >= LivesNeeded;
}

// Lives are checked before anything else changes, so a refusal leaves the window, the overlay and
// the play count untouched.
void StartRun(const Data::YoutubeSongData& song, Action notEnoughLife) {
    if (!EnoughLives()) {
        if (notEnoughLife) notEnoughLife();
        return;
    }
    // The window's sound would play over the run.
    if (VideoPlayDialog::GetInstance().Active()) VideoPlayDialog::GetInstance().HideDialog();
    ShowLoading(true);
    YoutubeSongCalls::PlayYoutubeCount(song.vId);
    // Remembered now and compared when the files arrive, to notice that the player has moved to
    // another screen.
    ESubSys from = QGameCore::GetInstance().CurSubSys();
    QGameCore::GetInstance().GetResourceMgr().GetExternalGamePlayResourceAsync(
        Owner::Forever(), song.Path, song.LevelPath,
        [song, from](std::optional<AudioClip> clip, std::optional<TextAsset> text) {
            // The player left the screen that asked while the files loaded: nothing starts behind them.
            if (!QGameCore::Exists() || QGameCore::GetInstance().CurSubSys() != from) return;
            // Stays empty when the clip or the text is missing or the text does not parse, so one
            // check below covers every kind of failed load.
            std::optional<Level> level;
            if (clip && *clip && text) level = LevelFile::Parse(text->text());
            if (!level) {
                Failed("error_network");
                return;
            }
            // The last value is the length in milliseconds: the song's own when it is known, else
            // the clip's, so a clip of 183.5 seconds gives 183500.
            auto para = std::make_shared<GamePlaySysPara>(
                true, song.ID, Random::Range(1, Constant::MAX_DIFFICULT_LEVEL + 1), *clip,
                VideoAddress(song, VideoPlayDialog::playOnline), std::move(level), 0, song.vId, 0,
                GameMode::Original, GameType::Youtube, true,
                song.du > 0 ? song.du : std::int32_t(clip->Length() * 1000));
            GameEvent event(EventMainType::ChangeSys, std::move(para));
            QGameCore::GetInstance().GetEventMgr().SendEvent(event);
        });
}

}  // namespace

// Matches by video id and returns a copy. A row from a search may lack the file paths that the
// list's entry has, which is why callers go through here before testing for a level.
Data::YoutubeSongData Current(const Data::YoutubeSongData& song) {
    if (const auto& videos = Data::StaticData::Current().userYoutubeData)
        if (const auto* kept = videos->myList.GetDataByVideoId(song.vId)) return *kept;
    return song;
}

// Both files are needed: if either was deleted, playing the song makes its level again.
bool LevelMade(const Data::YoutubeSongData& song) {
    return IsFile(song.LevelPath) && IsFile(song.Path);
}

// The song's own file is used only when offline play is asked for and the file exists; otherwise
// the watch address is built, even with `online` false.
std::string VideoAddress(const Data::YoutubeSongData& song, bool online) {
    if (!online && IsFile(song.VideoPath)) return song.VideoPath;
    return Constant::YOUTUBE_WATCH_URL() + VideoSiteUrls::Encode(song.vId);
}

void OnWatchYoutubeVideo(const std::shared_ptr<YoutubeVideoModel>& model) {
    if (model) VideoPlayDialog::GetInstance().ShowDialog(model);
}

void OnMakeLevel(const std::shared_ptr<YoutubeVideoModel>& model, Action notEnoughLife) {
    if (!model) return;
    ShowLoading(true);
    LoadingUIMgr::GetInstance().SetLoadingTips("make_level_process_title");
    LoadingUIMgr::GetInstance().SetLoadingProgress(0);
    VideoSongMaker::GetInstance().MakeLevel(
        Current(model->videoData),
        {.progress = [](float progress) { LoadingUIMgr::GetInstance().SetLoadingProgress(progress); },
         .done =
             [model, notEnoughLife](const Data::YoutubeSongData& song) {
                 // The row is updated before its callback runs, so the callback sees the finished
                 // song.
                 model->videoData = song;
                 model->makedLevel = true;
                 if (model->makeLevelSuccessCallback) model->makeLevelSuccessCallback(model);
                 UploadVideoLevel(song.vId, song.ID, song.ti, song.ar, song.th, song.du, song.v, {});
                 YoutubeSongCalls::MakeYoutubeCount(song.vId);
                 // Taken down before the start, because the start returns early when lives are
                 // short and would leave the overlay up. It raises the overlay again itself once
                 // it goes ahead.
                 ShowLoading(false);
                 StartRun(song, notEnoughLife);
             },
         .failed = [](const std::string& key) { Failed(key); }});
}

void OnPlayYoutube(const std::shared_ptr<YoutubeVideoModel>& model, Action notEnoughLife) {
    if (!model) return;
    Data::YoutubeSongData song = Current(model->videoData);
    // Lives are not checked on this branch: a level can be made without enough of them, and the
    // check comes when the finished song starts.
    if (!LevelMade(song)) {
        OnMakeLevel(model, std::move(notEnoughLife));
        return;
    }
    StartRun(song, std::move(notEnoughLife));
}

void OnDownloadYoutubeVideo(Ref<Vantrel::Vantrel> vantrel, std::string videoID, std::string downloadPath,
                            std::function<void(double)> progress,
                            std::function<void(const std::string&)> finish) {
    YoutubeSongCalls::DownloadYoutubeVideo(std::move(vantrel), std::move(videoID), std::move(downloadPath),
                                           std::move(progress), std::move(finish));
}

void UploadVideoLevel(const std::string& videoID, std::int32_t id, const std::string& title,
                      const std::string& artist, const std::string& thumbnail, std::int32_t duration,
                      const std::string& view, Action) {
    // The order differs from this function's own: the video id and the song id go last. Several
    // neighbours are plain strings, so a swap would still compile.
    YoutubeSongCalls::UploadYoutubeLevel(title, artist, thumbnail, duration, view, videoID, id);
}

}  // namespace Quenvar::Music::VideoSongFlows
