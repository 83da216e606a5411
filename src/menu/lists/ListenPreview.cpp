/*
 * Runs a listen preview as press, fetch, play and release on one audio source. Press records the
 * row and starts the fetch, Progress and Loaded answer it, and a timer then either ends the clip
 * or ticks for the owner. An answer carries the request number it was started with and is dropped
 * once that number has moved on. canPressListen is false from the start of a fetch until Loaded or
 * Stop frees it.
 */
#include "menu/lists/ListenPreview.h"

#include <algorithm>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/TimerHelper.h"
#include "engine/audio/AudioSystem.h"

namespace Quenvar::Music {
namespace {

/// The shortest time a preview is let play, for songs that end about where previews begin.
constexpr float ShortestPreview = 0.1f;

}  // namespace

ListenPreview::ListenPreview(Ref<SceneObject> audioHost) {
    if (!audioHost || !AudioSystem::Exists()) return;
    audioSource = audioHost->Get<AudioSourceComponent>();
    if (!audioSource) audioSource = audioHost->Add<AudioSourceComponent>(AudioSystem::Current().GetMixer());
}

ListenPreview::~ListenPreview() {
    KillTimer();
}

void ListenPreview::PauseMusic(bool pause) {
    if (QGameCore::Exists()) QGameCore::GetInstance().GetAudioMgr().MakeAudioPause(true, "", pause);
}

bool ListenPreview::IsPlaying() const {
    return audioSource && audioSource->IsPlaying();
}

void ListenPreview::KillTimer() {
    TimerHelper::KillTimer(timerID);
    timerID = -1;
}

void ListenPreview::StopPlayer() {
    if (!audioSource) return;
    audioSource->Source().Stop();
    audioSource->Source().SetClip({});
}

// The state is cleared before the redraw, so the row is drawn silent; `current` is let go last
// because the redraw needs it.
void ListenPreview::ReleaseRow() {
    if (state) state->StopListening();
    if (current && redraw) redraw(current);
    PauseMusic(false);
    current.reset();
    state.reset();
}

void ListenPreview::Press(std::shared_ptr<MusicBaseModel> model, std::shared_ptr<ListenState> rowState,
                          Fetch fetch, Redraw rowRedraw, Action stopOthers, Tick rowTick) {
    if (!canPressListen || !model || !rowState) return;
    StopPlayer();
    // Presses are refused during a fetch, so a row that is not silent here is normally the one
    // playing. It is taken as current so that ReleaseRow resets and redraws it.
    if (rowState->listenStatus != ListenStatus::Stop) {
        KillTimer();
        ++request;
        current = std::move(model);
        state = std::move(rowState);
        redraw = std::move(rowRedraw);
        ReleaseRow();
        return;
    }
    canPressListen = false;
    KillTimer();
    if (stopOthers) stopOthers();
    current = std::move(model);
    state = std::move(rowState);
    redraw = std::move(rowRedraw);
    tick = std::move(rowTick);
    // The status stays Stop until the first Progress call; before that, this flag alone marks the
    // fetch.
    state->downloading = true;
    PauseMusic(true);
    // Row, callbacks and ticket are all set before the fetch, so an answer given inside the call
    // works too.
    unsigned ticket = ++request;
    fetch(this, Guard(this, [this, ticket](float progress) { Progress(ticket, progress); }),
          Guard(this, [this, ticket](std::optional<AudioClip> clip) { Loaded(ticket, std::move(clip)); }));
}

void ListenPreview::Progress(unsigned ticket, float progress) {
    if (ticket != request || !state || !state->downloading) return;
    state->listenStatus = ListenStatus::Download;
    // The last step shows just short of full, so a finished bar never lingers before the song starts.
    state->downloadProgress = std::max(0.0f, progress - 0.01f);
    if (redraw) redraw(current);
}

void ListenPreview::Loaded(unsigned ticket, std::optional<AudioClip> clip) {
    if (ticket != request) return;
    canPressListen = true;
    if (!state || !state->downloading) return;
    if (!clip || !*clip || !audioSource) {
        // Nothing to play: the row must not wait for a song that never comes.
        ReleaseRow();
        return;
    }
    state->downloading = false;
    state->downloadProgress = 0;
    PauseMusic(true);
    state->listenStatus = ListenStatus::Play;
    AudioSource& source = audioSource->Source();
    source.SetClip(*clip);
    source.SetTime(Constant::MUSIC_LISTEN_START);
    source.Play();
    if (redraw) redraw(current);
    if (tick) {
        timerID = TimerHelper::SetRepeatTimer(Guard(this,
                                                    [this] {
                                                        // Runs a copy, so the callable survives if `tick` is
                                                        // replaced during its own call.
                                                        if (Tick each = tick) each();
                                                    }),
                                              TickSeconds);
        return;
    }
    // With a start of 2 seconds, a 30 second clip gets 28 seconds, while one of 2.05 gets 0.1
    // rather than 0.05.
    float left = std::max(ShortestPreview, float(clip->Length()) - Constant::MUSIC_LISTEN_START);
    timerID = TimerHelper::SetTimer(Guard(this, [this] { Finish(); }), left);
}

// Starts at 0, not at the offset used by Loaded, and leaves the running timer as it is.
void ListenPreview::Restart() {
    if (!audioSource || !current || !audioSource->Source().Clip()) return;
    AudioSource& source = audioSource->Source();
    source.Stop();
    source.SetTime(0);
    source.Play();
}

void ListenPreview::Finish() {
    StopPlayer();
    KillTimer();
    ReleaseRow();
}

void ListenPreview::Stop() {
    bool busy = current != nullptr;
    StopPlayer();
    KillTimer();
    // A pending fetch now fails the ticket check in Loaded before it can free the buttons, so
    // canPressListen is set here.
    ++request;
    current.reset();
    state.reset();
    canPressListen = true;
    if (busy) PauseMusic(false);
}

}  // namespace Quenvar::Music
