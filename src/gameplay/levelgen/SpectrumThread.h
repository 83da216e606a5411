#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gameplay/levelgen/LevelAudio.h"
#include "gameplay/levelgen/SongRecord.h"

namespace Quenvar::Music {

/// Told how much of the song has been analysed: chunk index / chunk count, from 0 up to but never 1.
using ProgressCallback = std::function<void(float progress)>;
/// Told once at the end: the song, with `LevelPath` set to its new level file, or nothing when no level
/// could be made.
using FinishCallback = std::function<void(std::optional<SongRecord> song)>;
/// Told a localisation key for the player when a video song's level could not be made.
using ErrorCallback = std::function<void(const std::string& key)>;

/// One level generation job: loads a song's audio, analyses it on a worker thread of its own, builds the
/// notes, writes the level file and tells the player's lists. Every callback runs on the main thread,
/// re-posted there through the dispatcher, and a library or video-list update always runs before the
/// finish callback. A cancelled job calls nothing back.
///
/// The handle may be dropped while the job runs: the job goes on and still calls back. Quitting the game
/// stops every worker before anything is torn down.
class SpectrumThread {
public:
    /// Starts a job for a device song, whose file is at the record's `Path`. Both callbacks must be
    /// given; `thresholdMultiplier` and `thresholdWindowSize` tune the onset detector (the game uses 2.0
    /// and 25). Main thread only, with the engine running.
    SpectrumThread(SongRecord data, ProgressCallback processingCB, FinishCallback processFinishCB,
                   float thresholdMultiplier, std::int32_t thresholdWindowSize);
    SpectrumThread(SpectrumThread&&) noexcept;
    SpectrumThread& operator=(SpectrumThread&&) noexcept;
    ~SpectrumThread();

    /// Cancels the job: no callback of it runs after this call, a job still loading its audio never
    /// starts, and a worker stops at its next chunk without writing. A worker that is already saving
    /// finishes the file, and the lists still learn of it. Safe to call more than once. Main thread.
    void Dispose();

    /// The job's state, shared by the handle, the audio request, the worker and the posted callbacks.
    struct Job;

protected:
    /// Asks for the song's audio, handing it to the job through `ready`.
    using OpenAudio = std::function<void(LevelAudio::Ready ready)>;

    /// A job whose audio comes from `open`, and which reports a failure also through `errorCreatorLevel`
    /// when that is given.
    SpectrumThread(SongRecord data, OpenAudio open, ErrorCallback errorCreatorLevel,
                   ProgressCallback processingCB, FinishCallback processFinishCB, float thresholdMultiplier,
                   std::int32_t thresholdWindowSize);

private:
    std::shared_ptr<Job> job;
};

}  // namespace Quenvar::Music
