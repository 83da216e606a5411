/*
 * Plays a video with its own sound or a separate sound track, and fetches lists, captions and
 * thumbnails through one client. A play first stops what came before and raises the play count;
 * then a local address goes straight to the player, while a site address first needs its manifest
 * to find a stream. Replies arrive later, so each play's callbacks keep the count they began with
 * and do nothing once it has moved on. Picture and sound are separate parts that are started,
 * paused, looped and seeked together here. Failures are logged or handed to listeners and finish
 * callbacks.
 */
#include "video/Vantrel.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/TimerHelper.h"
#include "data/StoragePaths.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "video/VideoSiteHooks.h"
#include "video/VideoSiteUrls.h"

namespace Quenvar::Music::Vantrel {
namespace {

/// Whether `folder` lies inside the storage folder, so that a failed download never deletes anything else.
bool InsideStorage(const std::filesystem::path& folder) {
    std::error_code ignored;
    auto storage = std::filesystem::weakly_canonical(Data::StoragePaths::StorageDir(), ignored);
    auto target = std::filesystem::weakly_canonical(folder, ignored);
    // The paths are compared folder by folder after links and ".." are resolved. With storage at
    // /data/songs, /data/songs/abc is inside, /data/songs2/abc is not, and /data/songs itself is
    // not either, as nothing of the target is left over.
    auto [end, rest] = std::mismatch(storage.begin(), storage.end(), target.begin(), target.end());
    return end == storage.end() && rest != target.end();
}

}  // namespace

Vantrel::Vantrel() : youtubeClient(this) {
    WantUpdates(UpdatePhase);
}

void Vantrel::Awake() {
    TakeParts();
}

// Uses parts already on the object before adding new ones. It may be called again at any time:
// once the player is held it returns at once, so the end handler is set a single time. Without an
// audio system the sound source may stay null, and its users test for that.
void Vantrel::TakeParts() {
    if (videoPlayer) return;
    videoPlayer = Object().Get<VideoPlayer>();
    if (!videoPlayer) videoPlayer = Object().Add<VideoPlayer>();
    audioSource = Object().Get<AudioSourceComponent>();
    if (!audioSource && AudioSystem::Exists())
        audioSource = Object().Add<AudioSourceComponent>(AudioSystem::Current().GetMixer());
    videoPlayer->OnEnd(Guard(this, [this] { PlayDone.Raise(); }));
}

GameResourceMgr* Vantrel::Resources() const {
    // A manager set on this object goes before the core's; null means neither is there, and the
    // caller must cope.
    if (resourceMgr) return resourceMgr;
    // The core makes its resource manager as it is built, before any view exists.
    if (QGameCore::Exists() && QGameCore::GetInstance().GameObject())
        return &QGameCore::GetInstance().GetResourceMgr();
    return nullptr;
}

void Vantrel::Update(float) {
    if (!videoPlayer) return;
    if (videoPlayer->IsPlaying()) {
        double length = videoPlayer->Length();
        // The length is tested first because it is the divisor; a video whose length is not known
        // yet reports no progress.
        if (length > 0) OnVideoPlayProgress.Raise(float(std::clamp(videoPlayer->Time() / length, 0.0, 1.0)));
        return;
    }
    // Reached while nothing plays. Frames count from 0, so with 300 frames the test holds from
    // frame 299 and reports full progress, which the playing branch may have missed.
    std::int64_t frames = videoPlayer->FrameCount();
    if (frames > 0 && videoPlayer->Frame() >= frames - 1) {
        OnVideoPlayProgress.Raise(1.0f);
        // Frame -1 can never meet the test above, where the last frame is at least 0.
        videoPlayer->SetFrame(-1);
    }
}

// ---- Lists ----

void Vantrel::GetTrendingVideos(std::string continuationToken, VideosCallback callback,
                                std::function<void(const std::string& message)> failed) {
    youtubeClient.GetTrendingVideos(std::move(continuationToken), std::move(callback), std::move(failed));
}

void Vantrel::SearchVideos(std::string query, std::string continuationToken, VideosCallback callback) {
    // Only a message holding the broken-playlist text brings up a notice; other failures pass
    // silently, and this handler does not call `callback`.
    youtubeClient.SearchVideos(std::move(query), std::move(continuationToken), std::move(callback),
                               Guard(this, [this](const std::string& message) {
                                   if (message.find(YoutubeClient::PlaylistBroken) != message.npos)
                                       ShowMaintenance();
                               }));
}

void Vantrel::ShowMaintenance() {
    // A reference, so the time written below lands in the core and the gap between notices is
    // counted across everything that uses that field.
    float& shown = QGameCore::GetInstance().TimeShowError;
    double now = Time::Now();
    if (now - shown <= ErrorNoticeGap) return;
    shown = float(now);
    VideoSiteHooks::Current().Notice("error", MaintenanceNotice,
                                     [] { VideoSiteHooks::Current().HideLoading(); });
}

// ---- Playing ----

void Vantrel::Pause(bool value) {
    // Go by the branches below: true sets picture and sound going from where they stand, false
    // pauses both. Listeners get the same value, even when there is no player yet.
    paused = value;
    if (videoPlayer) {
        // Null unless a separate sound is loaded; a video playing its own sound needs only the
        // player.
        AudioSource* sound = audioSource && audioSource->Source().Clip() ? &audioSource->Source() : nullptr;
        if (paused) {
            // The time is read before the start and put back after it, so the picture goes on from
            // the same place and the sound can be set to it.
            double time = videoPlayer->Time();
            videoPlayer->Play();
            videoPlayer->SetTime(time);
            if (sound) {
                // A paused source goes on from where it stood; the time then joins it to the picture.
                if (!sound->IsPlaying()) audioSource->Play();
                sound->SetTime(time);
            }
        } else {
            if (sound) sound->Pause();
            videoPlayer->Pause();
        }
    }
    OnVideoPause.Raise(paused);
}

bool Vantrel::IsPlaying() const {
    return videoPlayer && videoPlayer->IsPlaying();
}

// Both parts get the same setting; if just one looped, the sound and picture would part at the
// end.
void Vantrel::SetVideoRepeat(bool repeat) {
    if (videoPlayer) videoPlayer->SetLooping(repeat);
    if (audioSource) audioSource->Source().SetLoop(repeat);
}

void Vantrel::Play(std::string videoUrl, std::string audioUrl, bool playLocal, bool loop) {
    // Outdates the callbacks of earlier plays, which compare their saved count with this one. It
    // comes before the early return below, so stopping with an empty address cancels a pending
    // load too.
    ++playCount;
    // A restart still waiting from the last play would otherwise remain scheduled.
    TimerHelper::KillTimer(restartTimer);
    restartTimer = 0;
    TakeParts();
    PubMethod::ClearOutRenderTexture(videoPlayer->GetTexture());
    videoPlayer->Stop();
    if (audioSource && audioSource->Source().Clip()) {
        audioSource->Source().Stop();
        // Other methods take a loaded clip as the sign of separate sound, so the old one must go
        // or it would start with the next video.
        audioSource->Source().SetClip({});
    }
    // An empty address means stop: no event is raised, and the pause and loop settings stay as
    // they were.
    if (videoUrl.empty()) return;
    paused = false;
    OnVideoPause.Raise(false);
    // `audioUrl` serves the local path alone; a site video plays the sound inside its muxed
    // stream.
    if (playLocal)
        PlayVideo(std::move(videoUrl), std::move(audioUrl));
    else
        PlayVideoAsync(std::move(videoUrl));
    SetVideoRepeat(loop);
}

// Needs the player to be there already. The sound joins only if its clip has arrived; a later one
// is started by its own load callback.
void Vantrel::StartBoth() {
    videoPlayer->Play();
    if (audioSource && audioSource->Source().Clip()) audioSource->Play();
}

void Vantrel::PlayVideo(std::string videoUrl, std::string audioUrl) {
    TakeParts();
    OnVideoLoad.Raise();
    // Each callback below holds this number; a different count on arrival means another play has
    // begun.
    std::uint64_t play = playCount;
    // Exactly one part is to be heard: the video's own track is switched off when separate sound
    // is asked for and there is a source to play it.
    bool ownSound = audioUrl.empty() || !audioSource;
    videoPlayer->SetAudioEnabled(ownSound);
    if (!ownSound) {
        if (GameResourceMgr* resources = Resources()) {
            resources->GetResourceByPathYoutube(this, audioUrl, [this, play](std::optional<AudioClip> clip) {
                if (play != playCount || !clip || !audioSource) return;
                // Sound and picture load side by side. If the sound is first, it waits at 0 for
                // the prepared handler to start both; if the picture is first, the sound is moved
                // to its time, so after 2 seconds of picture it starts at 2.
                audioSource->Source().SetClip(std::move(*clip));
                audioSource->Source().SetTime(0);
                // The video may have started while the sound loaded: the sound joins it where it stands.
                if (videoPlayer && videoPlayer->IsPlaying()) {
                    audioSource->Source().SetTime(videoPlayer->Time());
                    audioSource->Play();
                }
            });
        } else {
            Log::Warning("no resource manager to load the sound of '{}'", videoUrl);
        }
    }
    // Holds its own copy of the address, as it runs after this method has returned.
    auto started = [this, videoUrl] {
        YoutubeVideoStarting.Raise(videoUrl);
        OnVideoPlay.Raise();
    };
    if (videoPlayer->Url() == videoUrl && videoPlayer->IsPrepared()) {
        // The same video again: from the start, once the player has had a moment to settle.
        restartTimer = TimerHelper::SetTimer(Guard(this,
                                                   [this, play, started] {
                                                       // The timer has fired, so its handle is cleared
                                                       // before anything else and a later play does not
                                                       // kill a spent one.
                                                       restartTimer = 0;
                                                       if (play != playCount) return;
                                                       videoPlayer->SetTime(0);
                                                       if (audioSource) audioSource->Source().SetTime(0);
                                                       StartBoth();
                                                       started();
                                                   }),
                                             1.0f);
        return;
    }
    videoPlayer->SetUrl(videoUrl);
    // The handlers are set before Prepare is called, so a quick result still finds them.
    videoPlayer->OnPrepared(Guard(this, [this, play, started] {
        if (play != playCount) return;
        StartBoth();
        started();
    }));
    videoPlayer->OnError(Guard(this, [this](const std::string& message) { Failed(message); }));
    videoPlayer->Prepare();
}

// `done` is called after success, after a missing stream and after a failed request, but not when
// a newer play has taken over. A caller must not count on it for every call.
void Vantrel::PlayVideoAsync(std::string videoUrl, Action done) {
    TakeParts();
    OnVideoLoad.Raise();
    std::uint64_t play = playCount;
    youtubeClient.GetManifest(
        videoUrl,
        Guard(this,
              [this, play, videoUrl, done](StreamManifest manifest) {
                  if (play != playCount) return;
                  auto stream = manifest.BestMuxedMp4();
                  if (!stream) {
                      // Raised though nothing plays, so a listener that began waiting at
                      // OnVideoLoad hears that the load is over.
                      OnVideoPlay.Raise();
                      Failed("No supported streams in youtube video '" + videoUrl + "'");
                  } else {
                      videoPlayer->SetAudioEnabled(true);
                      // The same address is not set again, which leaves the player's loaded video
                      // alone.
                      if (videoPlayer->Url() != stream->url) videoPlayer->SetUrl(stream->url);
                      // This path starts the player directly, so a prepared handler left by a
                      // local play is removed.
                      videoPlayer->OnPrepared({});
                      videoPlayer->OnError(
                          Guard(this, [this](const std::string& message) { Failed(message); }));
                      videoPlayer->Play();
                      // Listeners get the address that was asked for, not that of the chosen
                      // stream.
                      YoutubeVideoStarting.Raise(videoUrl);
                      OnVideoPlay.Raise();
                  }
                  if (done) done();
              }),
        Guard(this, [this, play, done](const std::string& message) {
            if (play != playCount) return;
            Failed(message);
            if (done) done();
        }));
}

// The message is logged whether or not a listener is there to show it.
void Vantrel::Failed(const std::string& message) {
    Log::Error("video: {}", message);
    if (OnErrorShown.HasListeners()) OnErrorShown.Raise(message);
}

// ---- Downloads ----

void Vantrel::DownloadVideoAsync(std::filesystem::path destinationFolder, std::string videoID,
                                 std::function<void(double)>,
                                 std::function<void(const std::string&)> finish) {
    // Shared by a failed request and a folder that cannot be made. The listeners get the real
    // message while `finish` gets a fixed key, and the destination folder is removed with whatever
    // it held before, provided it lies inside storage.
    auto fail = [this, destinationFolder, finish](const std::string& message) {
        if (OnErrorShown.HasListeners()) OnErrorShown.Raise(message);
        // Passing an error code makes the file calls report through it and not throw, so `finish`
        // is still reached.
        std::error_code ignored;
        if (!destinationFolder.empty() && std::filesystem::exists(destinationFolder, ignored)) {
            if (InsideStorage(destinationFolder))
                std::filesystem::remove_all(destinationFolder, ignored);
            else
                Log::Warning("not deleting '{}': it is outside the storage folder",
                             destinationFolder.string());
        }
        if (finish) finish("error_network");
    };
    // The id names the folder's song: one that is not a plain name is refused before anything is asked,
    // written or deleted.
    if (!Data::StoragePaths::VideoFolder(videoID)) {
        Log::Warning("the video id '{}' names no file", videoID);
        if (finish) finish("error_network");
        return;
    }
    youtubeClient.GetManifest(videoID,
                              Guard(this,
                                    [destinationFolder, finish, fail](StreamManifest manifest) {
                                        // This case reports its own key and leaves the destination
                                        // folder as it is.
                                        if (!manifest.LowestAudioMp4()) {
                                            if (finish) finish("error_video_stream_not_suppoted");
                                            return;
                                        }
                                        // The stream is chosen; its bytes are not fetched.
                                        if (!destinationFolder.empty()) {
                                            std::error_code error;
                                            std::filesystem::create_directories(destinationFolder, error);
                                            // The code is tested and not the call's result, which
                                            // is also false when the folder already exists.
                                            if (error) return fail(error.message());
                                        }
                                        // `finish` takes one string for both outcomes, the
                                        // folder's path here and a key on failure, so its caller
                                        // must tell them apart.
                                        if (finish) finish(destinationFolder.string());
                                    }),
                              Guard(this, fail));
}

void Vantrel::DownloadClosedCaptions(std::string videoUrl, std::string language,
                                     std::function<void(std::optional<std::string>)> finish) {
    // The single way out for a failed manifest, a language not listed and a failed text request:
    // the caller gets an empty optional.
    auto none = [finish](const std::string&) {
        if (finish) finish(std::nullopt);
    };
    youtubeClient.GetManifest(
        std::move(videoUrl),
        Guard(this,
              [this, language, finish, none](StreamManifest manifest) {
                  auto track = std::find_if(
                      manifest.captions.begin(), manifest.captions.end(),
                      [&](const CaptionTrack& caption) { return caption.languageCode == language; });
                  if (track == manifest.captions.end()) return none({});
                  youtubeClient.GetText(
                      track->url,
                      [finish](std::string text) {
                          if (finish) finish(std::move(text));
                      },
                      none);
              }),
        Guard(this, none));
}

void Vantrel::DownloadThumbnail(std::string videoID, std::filesystem::path savePath, Action finish) {
    // Called on success and failure alike, so a finished call does not mean that the picture was
    // saved; the file itself tells.
    auto done = [finish] {
        if (finish) finish();
    };
    youtubeClient.GetManifest(
        std::move(videoID),
        Guard(this,
              [this, savePath, done](StreamManifest manifest) {
                  HttpRequest request;
                  request.url = manifest.MediumThumbnail();
                  // The wait is in seconds and is multiplied before the cast, so a fraction
                  // survives: 1.5 would give 1500 milliseconds.
                  request.timeout = std::chrono::milliseconds(std::int64_t(ThumbnailWait * 1000));
                  request.maxBytes = VideoSiteUrls::MaxReplyBytes;
                  ::Quenvar::Http::Current().Send(
                      std::move(request), this, [savePath, done](HttpReply reply) {
                          // An empty reply writes nothing, and a file already at the path is kept
                          // and not replaced.
                          std::error_code ignored;
                          if (!reply.Ok())
                              Log::Warning("thumbnail: {}", reply.errorText);
                          else if (!reply.body.empty() && !std::filesystem::exists(savePath, ignored))
                              Files::ReplaceWhole(savePath, reply.body);
                          done();
                      });
              }),
        Guard(this, [done](const std::string&) { done(); }));
}

}  // namespace Quenvar::Music::Vantrel
