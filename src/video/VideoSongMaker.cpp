/*
 * Runs one song at a time through download, conversion and analysis, each step started by the
 * callback of the one before. The shared state is the current song, its callbacks and a job
 * number. Every callback carries the number it was started with and does nothing once the number
 * has moved on, which is how a cancelled song falls silent. A job ends either in the player's list
 * with `done`, or in `Fail`.
 */
#include "video/VideoSongMaker.h"

#include <system_error>

#include "core/services/AsyncDispatcher.h"
#include "data/StaticData.h"
#include "data/StoragePaths.h"
#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/Conversion.h"
#include "video/VideoSongAudio.h"
#include "video/YoutubeSongCalls.h"

namespace Quenvar::Music {

VideoSongMaker& VideoSongMaker::GetInstance() {
    static VideoSongMaker instance;
    return instance;
}

VideoSongMaker::VideoSongMaker() = default;

VideoSongMaker::~VideoSongMaker() {
    Cancel();
}

Ref<Vantrel::Vantrel> VideoSongMaker::Downloader() {
    // An object of its own, kept across scene loads: a download outlives the screen that asked for it.
    if (!vantrel) {
        auto object = SceneObject::Create("VideoSongMaker");
        object->KeepAcrossLoads();
        vantrel = object->Add<Vantrel::Vantrel>();
    }
    return vantrel;
}

void VideoSongMaker::Cancel() {
    // Raised first, so that a callback arriving during the teardown below already counts as stale.
    ++job;
    busy = false;
    conversion.reset();
    creator.StopGenerate();
    if (vantrel) vantrel->Object().Destroy();
    vantrel = {};
}

void VideoSongMaker::MakeLevel(Data::YoutubeSongData made, Callbacks told) {
    Cancel();
    // Read after the cancel, which raised the number: with job 4 running, the cancel makes it 5,
    // this song runs as 5, and late calls carrying 4 are dropped.
    std::uint64_t thisJob = job;
    song = std::move(made);
    callbacks = std::move(told);
    // Has to be set before the folder check, since `Fail` says nothing while no song is being
    // made.
    busy = true;
    auto place = Data::StoragePaths::VideoFolder(song.vId);
    if (!place) {
        Log::Warning("the video id '{}' names no folder", song.vId);
        Fail(thisJob, "error_network");
        return;
    }
    folder = *place;
    YoutubeSongCalls::DownloadYoutubeVideo(
        Downloader(), song.vId, folder,
        Guard(this,
              [this, thisJob](double fraction) {
                  // The download fills the first half of the bar: a fraction of 0.5 shows as 0.25.
                  if (thisJob == job && callbacks.progress)
                      callbacks.progress(float(fraction) * DownloadShare);
              }),
        Guard(this, [this, thisJob](const std::string& outcome) { Downloaded(thisJob, outcome); }));
}

void VideoSongMaker::Downloaded(std::uint64_t thisJob, const std::string& outcome) {
    if (thisJob != job) return;
    // Success is told by the outcome being the folder itself, so the text must match exactly.
    // Anything else is taken as a text key for the player, and an empty one becomes the network
    // error.
    if (outcome != folder.string()) {
        Fail(thisJob, outcome.empty() ? "error_network" : outcome);
        return;
    }
    // The sound is turned into the MP3 that the song plays with.
    std::filesystem::path input = folder / Vantrel::Vantrel::DownloadedAudioName(song.vId);
    std::filesystem::path output = VideoSongAudio::LocalAudioFile(song.vId);
    conversion = Conversion::ToMp3(
        input, output,
        {.progress = Guard(this,
                           [this, thisJob](double fraction) {
                               // Conversion starts where the download ended: a fraction of 0.5
                               // shows as 0.5 + 0.5 * 0.2 = 0.6.
                               if (thisJob == job && callbacks.progress)
                                   callbacks.progress(DownloadShare + float(fraction) * ConvertShare);
                           }),
         .done = Guard(
             this,
             [this, thisJob](Conversion::Result result) { Converted(thisJob, result.ok, result.error); })},
        [](std::function<void()> call) { AsyncDispatcher::Dispatcher(std::move(call)); });
}

void VideoSongMaker::Converted(std::uint64_t thisJob, bool ok, const std::string& error) {
    if (thisJob != job) return;
    std::error_code ignored;
    // The downloaded sound goes whether or not the conversion worked, and a failure to delete it
    // does not stop the song.
    std::filesystem::remove(folder / Vantrel::Vantrel::DownloadedAudioName(song.vId), ignored);
    if (!ok) {
        Log::Warning("the sound of the video '{}' did not convert: {}", song.vId, error);
        Fail(thisJob, "error_network");
        return;
    }
    song.SetPath(VideoSongAudio::LocalVideoFile(song.vId));
    // A song that came without a length takes it from its sound, in milliseconds: 200.5 seconds
    // gives 200500. If the clip does not load, the length stays as it was.
    if (song.du <= 0)
        if (auto clip = AudioClip::FromFile(song.Path)) song.du = std::int32_t(clip->Length() * 1000);
    // Analysis fills the last 0.3 of the bar, so half of it shows as 0.85.
    creator.GenerateLevel(song, song.vId,
                          Guard(this, [this, thisJob](const std::string& key) { Fail(thisJob, key); }),
                          Guard(this,
                                [this, thisJob](float fraction) {
                                    if (thisJob == job && callbacks.progress)
                                        callbacks.progress(DownloadShare + ConvertShare +
                                                           fraction * (1 - DownloadShare - ConvertShare));
                                }),
                          Guard(this,
                                [this, thisJob](std::optional<SongRecord> made) {
                                    // Without a level the error callback follows, and tells the player.
                                    if (thisJob != job || !made) return;
                                    auto* record = std::get_if<Data::YoutubeSongData>(&*made);
                                    if (!record) return;
                                    record->isMake = true;
                                    // A song already in the list keeps the one entry, which now names its
                                    // level.
                                    if (auto& videos = Data::StaticData::Current().userYoutubeData)
                                        videos->HandleYoutubeSongDataMyList(*record, 0);
                                    // The state is cleared and the callbacks moved out before the
                                    // call, so `done` may start another song without replacing the
                                    // function that is running.
                                    busy = false;
                                    Callbacks told = std::move(callbacks);
                                    if (told.done) told.done(*record);
                                }),
                          ThresholdMultiplier, ThresholdWindowSize);
}

// A song that has already ended is ignored as well as a stale one, so an error arriving after
// success, or a second error, is not told to the player.
void VideoSongMaker::Fail(std::uint64_t thisJob, const std::string& key) {
    if (thisJob != job || !busy) return;
    busy = false;
    Callbacks told = std::move(callbacks);
    if (told.failed) told.failed(key);
}

}  // namespace Quenvar::Music
