/*
 * Plays a song's video on a scene object that it creates and destroys itself. SetVideoUrl stores
 * the two callbacks and finds something playable, the path itself for a local file or a stream
 * from the site's manifest, then hands it to Open, which hooks up the player and starts preparing
 * it. The picture and the length come only once that preparation is done.
 */
#include "gameplay/GamePlayVideo.h"

#include <filesystem>

#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/video/VideoPlayer.h"
#include "video/Vantrel.h"

namespace Quenvar::Music {

GamePlayVideo::GamePlayVideo(Ref<UiImage> view) : view(view) {
    object = SceneObject::Create("GamePlayVideo");
    player = object->Add<VideoPlayer>();
    vantrel = object->Add<Vantrel::Vantrel>();
    if (view) view->Object().SetActive(false);
}

GamePlayVideo::~GamePlayVideo() {
    if (object) object->Destroy();
}

void GamePlayVideo::SetVideoUrl(std::string_view url, std::function<void(float)> prepareFinish,
                                std::function<void(const std::string&)> onFailed) {
    prepared = std::move(prepareFinish);
    failed = std::move(onFailed);
    std::string address(url);
    std::error_code ignored;
    // The error-code overload gives false on a failed lookup instead of throwing, so a site
    // address simply goes on to the manifest request.
    if (std::filesystem::is_regular_file(address, ignored)) {
        Open(address);
        return;
    }
    // A site address: its best stream with picture and sound.
    vantrel->youtubeClient.GetManifest(
        address,
        Guard(this,
              [this, address](Vantrel::StreamManifest manifest) {
                  auto stream = manifest.BestMuxedMp4();
                  if (!stream) {
                      if (failed) failed("No supported streams in youtube video '" + address + "'");
                      return;
                  }
                  Open(stream->url);
              }),
        Guard(this, [this](const std::string& message) {
            if (failed) failed(message);
        }));
}

void GamePlayVideo::Open(const std::string& address) {
    player->SetAudioEnabled(true);
    player->SetUrl(address);
    player->OnPrepared(Guard(this, [this] {
        if (view && player->GetTexture()) {
            view->SetSprite(Sprite::Whole(player->GetTexture()));
            view->Object().SetActive(true);
        }
        if (prepared) prepared(float(player->Length()));
    }));
    player->OnError(Guard(this, [this](const std::string& message) {
        if (failed) failed(message);
    }));
    // Last, so that both handlers are in place before preparation can finish or fail.
    player->Prepare();
}

double GamePlayVideo::HeardTime() const {
    // Zero is a real time at the very start, so a negative value marks a video that is not
    // playing.
    return player && player->IsPlaying() ? player->Time() : -1;
}

void GamePlayVideo::Play() {
    if (player) player->Play();
}

void GamePlayVideo::Pause(bool pause, double seconds) {
    if (!player) return;
    if (pause) {
        player->Pause();
        return;
    }
    // The seek comes first: the video resumes at the caller's time, not where it was paused.
    player->SetTime(seconds);
    player->Play();
}

}  // namespace Quenvar::Music
