#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/scene/SceneObject.h"
#include "menu/lists/ListenStatus.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

/// The listen preview of a song list: one row at a time plays its song from two seconds in on the tab's
/// own audio source, while the menu's music waits. A row's listen button starts it (silencing any other
/// row) or stops it; the fetch shows its progress on the row. Every list that previews songs uses this one.
///
/// While a song is being fetched the listen buttons do nothing. A fetch that brings no song (its package
/// missing or broken) puts the row back to silent, the music back on and the buttons free again.
class ListenPreview : public Tracked {
public:
    /// Asks for the song: `progress` from 0 to 1 as it comes, then `done` with the clip, or with none when
    /// it cannot be had. `owner` ends both when the preview goes.
    using Fetch = std::function<void(Owner owner, std::function<void(float)> progress,
                                     std::function<void(std::optional<AudioClip>)> done)>;
    /// Draws the row of a model again, for its new listen state.
    using Redraw = std::function<void(const std::shared_ptr<MusicBaseModel>& model)>;
    /// Runs once a second while the song plays, for a row that counts its own time; it ends the preview
    /// (`Finish`) or plays it again (`Restart`) itself.
    using Tick = std::function<void()>;

    /// Seconds between two ticks.
    static constexpr float TickSeconds = 1.0f;

    /// Plays on an audio source added to `audioHost`.
    explicit ListenPreview(Ref<SceneObject> audioHost);
    ListenPreview(const ListenPreview&) = delete;
    ~ListenPreview() override;

    /// The listen button of `row`: ignored while a fetch runs; stops the row when it fetches or plays;
    /// otherwise `stopOthers` puts every other row back to silent and the row's song is fetched and played.
    /// With `tick` the preview runs until the owner ends it; without, it ends with the song.
    template <class Model>
    void OnListen(const std::shared_ptr<Model>& row, Fetch fetch, Redraw redraw, Action stopOthers,
                  Tick tick = {}) {
        Press(row, std::shared_ptr<ListenState>(row, static_cast<ListenState*>(row.get())), std::move(fetch),
              std::move(redraw), std::move(stopOthers), std::move(tick));
    }
    /// Plays the previewed song again from its start.
    void Restart();
    /// Ends a playing preview as the song's end does: silent, the row redrawn, the music back on.
    void Finish();
    /// Ends the preview, whatever it does: silent, the music back on, the listen buttons free. The rows'
    /// states are the owner's to reset.
    void Stop();

    bool CanPressListen() const { return canPressListen; }
    bool IsPlaying() const;
    Ref<AudioSourceComponent> Source() const { return audioSource; }
    /// The model of the row previewed or fetched now, or null.
    const std::shared_ptr<MusicBaseModel>& Current() const { return current; }

private:
    void Press(std::shared_ptr<MusicBaseModel> model, std::shared_ptr<ListenState> state, Fetch fetch,
               Redraw redraw, Action stopOthers, Tick tick);
    void Progress(unsigned ticket, float progress);
    void Loaded(unsigned ticket, std::optional<AudioClip> clip);
    /// The row goes back to silent and is redrawn, and the music comes back.
    void ReleaseRow();
    void StopPlayer();
    void KillTimer();
    static void PauseMusic(bool pause);

    Ref<AudioSourceComponent> audioSource;
    bool canPressListen = true;
    int timerID = -1;
    /// Moves on with every fetch and every stop, so that a fetch's late answer finds out it is stale.
    unsigned request = 0;
    std::shared_ptr<MusicBaseModel> current;
    std::shared_ptr<ListenState> state;
    Redraw redraw;
    Tick tick;
};

}  // namespace Quenvar::Music
