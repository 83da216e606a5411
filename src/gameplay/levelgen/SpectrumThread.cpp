#include "gameplay/levelgen/SpectrumThread.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "core/services/AsyncDispatcher.h"
#include "data/StaticData.h"
#include "data/StoragePaths.h"
#include "data/level/LevelFile.h"
#include "engine/Background.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Shared.h"
#include "gameplay/levelgen/LevelBuilder.h"
#include "gameplay/levelgen/SongAnalysis.h"
#include "gameplay/levelgen/SpectralFluxAnalyzer.h"

namespace Quenvar::Music {

/// What the handle, the audio request, the worker and the posted callbacks share. The callbacks are
/// touched on the main thread only; the audio, the analyser and the record are the worker's once it has
/// started (the audio is read on the thread that decodes ahead for it); the kill flag is the one thing that
/// every side touches, under `syncObj`.
struct SpectrumThread::Job : std::enable_shared_from_this<Job> {
    // Main thread only.
    ProgressCallback processCallback;
    FinishCallback finishGenerateCallback;
    ErrorCallback errorCreatorLevel;

    // Set on the main thread before the worker starts, then the worker's alone.
    SongRecord data;
    /// Nothing for a record that names no folder of its own.
    std::optional<std::filesystem::path> levelPath;
    std::unique_ptr<SpectralFluxAnalyzer> preProcessedSpectralFluxAnalyzer;
    std::unique_ptr<SampleSource> source;
    /// The song's length in seconds, which bounds its notes.
    float clipLength = 0;

    std::mutex syncObj;
    bool killThread = false;
    /// The worker has done all it will do: its thread can be joined without waiting.
    std::atomic<bool> ended = false;

    Job(SongRecord data, ProgressCallback progress, FinishCallback finish, ErrorCallback error)
        : processCallback(std::move(progress)),
          finishGenerateCallback(std::move(finish)),
          errorCreatorLevel(std::move(error)),
          data(std::move(data)) {}

    bool Killed() {
        std::lock_guard hold(syncObj);
        return killThread;
    }

    void Kill() {
        std::lock_guard hold(syncObj);
        killThread = true;
    }

    void OnAudio(std::unique_ptr<SampleSource> audio);
    void GetFullSpectrumThreaded();
    bool SaveLevelFile();
    /// Posts the end of the job to the main thread: the finish callback, then for a video song that got
    /// no level the error key.
    void PostFinish(std::optional<SongRecord> result);
    /// On the main thread.
    void Finish(std::optional<SongRecord> result);
    void Progress(float value);
};

namespace {

/// Every worker thread of this run of the game, so that quitting can stop them before the data they
/// write to goes away.
class Workers {
public:
    static Workers& Current() { return Shared<Workers>(); }

    Workers() {
        instance = this;
        Engine::OnQuit([] {
            if (instance) instance->StopAll();
        });
    }
    Workers(const Workers&) = delete;
    ~Workers() {
        StopAll();
        instance = nullptr;
    }

    /// Whether the game is quitting, so that no worker may start.
    bool Closed() const { return closed; }

    /// Runs `body` on a new thread for `job`. False when no thread can be made.
    template <class Body>
    bool Start(std::shared_ptr<SpectrumThread::Job> job, Body body) {
        Reap();
        try {
            std::thread thread(std::move(body));
            running.push_back({std::move(job), std::move(thread)});
            return true;
        } catch (const std::system_error& error) {
            Log::Error("no thread for level generation: {}", error.what());
            return false;
        }
    }

    void StopAll() {
        closed = true;
        for (Entry& entry : running) entry.job->Kill();
        for (Entry& entry : running) entry.thread.join();
        // On the main thread, so that what the jobs hold is freed here too.
        running.clear();
    }

private:
    struct Entry {
        std::shared_ptr<SpectrumThread::Job> job;
        std::thread thread;
    };

    void Reap() {
        std::erase_if(running, [](Entry& entry) {
            if (!entry.job->ended) return false;
            entry.thread.join();
            return true;
        });
    }

    static inline Workers* instance = nullptr;
    std::vector<Entry> running;
    bool closed = false;
};

/// Tells the player's own lists of the song and its new level. Main thread.
void EnterLists(const SongRecord& song) {
    auto& saved = Data::StaticData::Current();
    std::visit(
        [&saved]<class Record>(const Record& record) {
            if constexpr (std::is_same_v<Record, Data::LibrarySongData>) {
                // Replaces the song's entry; a new upload is not in the library yet, and its owner adds it
                // when the finish callback comes.
                if (saved.userLibraryData) saved.userLibraryData->HandleLibrarySongData(record, 0);
            } else {
                if (saved.userYoutubeData) saved.userYoutubeData->HandleYoutubeSongDataMyList(record, 1);
            }
        },
        song);
}

std::optional<std::filesystem::path> LevelPathOf(const SongRecord& song) {
    if (auto* video = std::get_if<Data::YoutubeSongData>(&song))
        return Data::StoragePaths::VideoLevelFile(video->vId);
    return Data::StoragePaths::AutoLevelFile(Common(song).ID);
}

}  // namespace

void SpectrumThread::Job::OnAudio(std::unique_ptr<SampleSource> audio) {
    // Cancelled while the audio loaded, or the game is ending: the job never starts.
    if (Killed() || Workers::Current().Closed()) return;
    if (!audio) {
        PostFinish(std::nullopt);
        return;
    }
    // Its length is read on the worker: a source may decode its file only when first asked.
    source = std::move(audio);

    auto busy = std::make_unique<BackgroundWork::Scope>();
    auto self = shared_from_this();
    bool started =
        Workers::Current().Start(self, [self, busy = std::move(busy)] { self->GetFullSpectrumThreaded(); });
    if (!started) PostFinish(std::nullopt);
}

void SpectrumThread::Job::GetFullSpectrumThreaded() {
    std::optional<SongRecord> result;
    bool finished = true;
    try {
        int sampleRate = source->SampleRate();
        clipLength = sampleRate > 0 ? float(source->Frames()) / float(sampleRate) : 0.0f;
        bool complete = SongAnalysis::Analyse(
            *source, *preProcessedSpectralFluxAnalyzer,
            [this](float progress) {
                if (Killed()) return false;
                AsyncDispatcher::RunInMainThread(
                    [job = shared_from_this(), progress] { job->Progress(progress); });
                return true;
            },
            // The decoding runs ahead on a thread of its own, and stops as soon as the job is cancelled.
            [this] { return Killed(); });
        if (complete) {
            if (SaveLevelFile()) result = data;
        } else {
            // Killed: the canceller wants nothing more from this job.
            finished = false;
        }
    } catch (const std::exception& error) {
        Log::Error("no level for song {}: {}", Common(data).ID, error.what());
    } catch (...) {
        Log::Error("no level for song {}: an unknown failure", Common(data).ID);
    }
    // A finished job may be held for long after; what only the worker used goes now.
    source.reset();
    preProcessedSpectralFluxAnalyzer->Destroy();
    preProcessedSpectralFluxAnalyzer.reset();
    if (finished) PostFinish(std::move(result));
    ended = true;
}

bool SpectrumThread::Job::SaveLevelFile() {
    if (!levelPath) return false;
    std::optional<Level> level = LevelBuilder::GenerateLevel(
        preProcessedSpectralFluxAnalyzer->spectralFluxSamples, clipLength, Common(data).ID);
    if (!level || level->noteData.empty()) return false;
    if (!LevelFile::WriteFile(*levelPath, *level)) return false;
    Common(data).LevelPath = levelPath->string();
    AsyncDispatcher::RunInMainThread([song = data] { EnterLists(song); });
    return true;
}

void SpectrumThread::Job::PostFinish(std::optional<SongRecord> result) {
    // Queued even on the main thread, so that a caller never hears of the end before its own call returns.
    AsyncDispatcher::Dispatcher(
        [job = shared_from_this(), result = std::move(result)]() mutable { job->Finish(std::move(result)); });
}

void SpectrumThread::Job::Finish(std::optional<SongRecord> result) {
    if (Killed()) return;
    // Dropped first: the callbacks may start the next job, or hold what should go with this one.
    FinishCallback finish = std::move(finishGenerateCallback);
    ErrorCallback error = std::move(errorCreatorLevel);
    processCallback = nullptr;
    finishGenerateCallback = nullptr;
    errorCreatorLevel = nullptr;
    bool failed = !result;
    finish(std::move(result));
    if (failed && error) error("error_network");
}

void SpectrumThread::Job::Progress(float value) {
    if (Killed() || !processCallback) return;
    processCallback(value);
}

SpectrumThread::SpectrumThread(SongRecord data, ProgressCallback processingCB, FinishCallback processFinishCB,
                               float thresholdMultiplier, std::int32_t thresholdWindowSize)
    : SpectrumThread(
          data,
          [path = Common(data).Path](LevelAudio::Ready ready) {
              auto& audio = LevelAudio::Current();
              if (path.empty() || !audio.openFile) {
                  ready(nullptr);
              } else {
                  audio.openFile(path, std::move(ready));
              }
          },
          nullptr, std::move(processingCB), std::move(processFinishCB), thresholdMultiplier,
          thresholdWindowSize) {}

SpectrumThread::SpectrumThread(SongRecord data, OpenAudio open, ErrorCallback errorCreatorLevel,
                               ProgressCallback processingCB, FinishCallback processFinishCB,
                               float thresholdMultiplier, std::int32_t thresholdWindowSize) {
    if (!processingCB || !processFinishCB) throw std::invalid_argument("a level job needs both callbacks");
    // Made now, on the main thread, so that the worker's results have somewhere to go.
    AsyncDispatcher::Instance();
    job = std::make_shared<Job>(std::move(data), std::move(processingCB), std::move(processFinishCB),
                                std::move(errorCreatorLevel));
    job->preProcessedSpectralFluxAnalyzer =
        std::make_unique<SpectralFluxAnalyzer>(thresholdMultiplier, thresholdWindowSize);
    // Decided here, where the storage folder may be read; the worker only writes.
    job->levelPath = LevelPathOf(job->data);
    if (!job->levelPath) {
        job->PostFinish(std::nullopt);
        return;
    }
    open([job = job](std::unique_ptr<SampleSource> audio) { job->OnAudio(std::move(audio)); });
}

SpectrumThread::SpectrumThread(SpectrumThread&&) noexcept = default;
SpectrumThread& SpectrumThread::operator=(SpectrumThread&&) noexcept = default;
SpectrumThread::~SpectrumThread() = default;

void SpectrumThread::Dispose() {
    if (!job) return;
    job->Kill();
    job->processCallback = nullptr;
    job->finishGenerateCallback = nullptr;
    job->errorCreatorLevel = nullptr;
    job.reset();
}

}  // namespace Quenvar::Music
