/*
 * Turns the sound of a media file into an MP3 file or into float samples in memory, by running
 * ffmpeg programs on a worker thread. The two factories fill a request and start the worker, which
 * probes the length, runs the converter, reads its output and hands progress and one final result
 * back as posted calls. Those calls run on the main thread, through the poster or, without one,
 * when `Poll` is called. Worker, owner and posted calls share one state object, so a call that
 * outlives the conversion still finds it and does nothing.
 */
#include "engine/video/Conversion.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/Background.h"
#include "engine/Log.h"
#include "engine/video/Ffmpeg.h"
#include "engine/video/Process.h"

namespace Quenvar {
namespace {

/// Progress is told no more often than this, or it would flood the main thread.
constexpr double ProgressStep = 0.01;
constexpr auto ProgressPeriod = std::chrono::milliseconds(100);

// `fsync` flushes the file's data whichever process wrote it, so a read-only descriptor opened
// after the converter has ended is enough.
bool SyncFile(const std::filesystem::path& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

}  // namespace

// Written by the factories only, then owned by the worker's closure and read there without a lock.
// The bit rate and output path serve MP3, the rate and channels serve samples.
struct Conversion::Request {
    enum class Kind { Mp3, Samples } kind = Kind::Mp3;
    std::filesystem::path input;
    std::filesystem::path output;
    int kilobitsPerSecond = 192;
    int sampleRate = 0;
    int channels = 0;
};

struct Conversion::State {
    Callbacks callbacks;
    Poster poster;
    std::atomic<bool> cancelled{false};
    /// Main thread only: false once the conversion is gone, so that late posts do nothing.
    bool alive = true;
    // Main thread only: set just before `done` is called, so that it is called once and later
    // progress or cancels are ignored.
    bool finished = false;

    // Guards `running` and `pending`, the two members that both threads change.
    std::mutex mutex;
    /// The program running now, for `Cancel` to end.
    Process* running = nullptr;
    /// Calls waiting for `Poll`, when there is no poster.
    std::deque<std::function<void()>> pending;
    std::optional<BackgroundWork::Scope> busy;

    /// Runs `call` on the main thread, later.
    void Post(std::function<void()> call) {
        // The poster is set before the worker starts and not changed afterwards, so it is read
        // without the lock.
        if (poster) return poster(std::move(call));
        std::lock_guard lock(mutex);
        pending.push_back(std::move(call));
    }

    /// Starts a program whose end `Cancel` can bring about. Null when it could not start or was cancelled.
    std::unique_ptr<Process> Start(const std::vector<std::string>& arguments, std::string& error) {
        auto process = Process::Start(arguments, &error);
        std::lock_guard lock(mutex);
        // `Cancel` sets the flag before it takes the lock. Either it finds `running` set and kills
        // the program, or it came first and the flag is seen here; no order lets the program run
        // on. A program killed here is still returned, and the worker checks `cancelled` after
        // reading its output.
        if (process && cancelled) process->Kill();
        if (process) running = process.get();
        return process;
    }
    void Finish(std::unique_ptr<Process>& process) {
        {
            // Cleared under the lock before the process is destroyed, so that `Cancel` can't reach
            // a dead pointer.
            std::lock_guard lock(mutex);
            running = nullptr;
        }
        process.reset();
    }
};

std::unique_ptr<Conversion> Conversion::ToMp3(std::filesystem::path input, std::filesystem::path output,
                                              Callbacks callbacks, Poster poster, int kilobitsPerSecond) {
    auto request = std::make_unique<Request>();
    request->kind = Request::Kind::Mp3;
    request->input = std::move(input);
    request->output = std::move(output);
    request->kilobitsPerSecond = std::clamp(kilobitsPerSecond, 32, 320);
    return std::unique_ptr<Conversion>(
        new Conversion(std::move(request), std::move(callbacks), std::move(poster)));
}

std::unique_ptr<Conversion> Conversion::ToSamples(std::filesystem::path input, int sampleRate, int channels,
                                                  Callbacks callbacks, Poster poster) {
    auto request = std::make_unique<Request>();
    request->kind = Request::Kind::Samples;
    request->input = std::move(input);
    // The lower bound also keeps the read block in `Work`, a tenth of a second, from being empty:
    // 1000 / 10 is 100 frames.
    request->sampleRate = std::clamp(sampleRate, 1000, 192000);
    request->channels = std::clamp(channels, 1, 2);
    return std::unique_ptr<Conversion>(
        new Conversion(std::move(request), std::move(callbacks), std::move(poster)));
}

Conversion::Conversion(std::unique_ptr<Request> request, Callbacks callbacks, Poster poster)
    : state(std::make_shared<State>()) {
    state->callbacks = std::move(callbacks);
    state->poster = std::move(poster);
    state->busy.emplace();
    // Started last, when callbacks, poster and `busy` are in place. The closure holds the state
    // and the request but not `this`.
    worker = std::thread([state = state, request = std::move(request)] {
        Work(state, *request);
        // Cleared on the worker, as the work ends: the count is atomic.
        state->busy.reset();
    });
}

// Must run on the main thread, as it writes `alive`. Cancelling first ends the running program, so
// that the join need not wait for a whole conversion.
Conversion::~Conversion() {
    state->alive = false;
    Cancel();
    worker.join();
}

// Only asks: `done` still comes later, marked cancelled. Once the worker has posted its result, a
// cancel no longer alters it.
void Conversion::Cancel() {
    if (state->finished) return;
    state->cancelled = true;
    std::lock_guard lock(state->mutex);
    if (state->running) state->running->Kill();
}

bool Conversion::Finished() const {
    return state->finished;
}

void Conversion::Poll() {
    while (true) {
        std::function<void()> call;
        {
            std::lock_guard lock(state->mutex);
            if (state->pending.empty()) return;
            call = std::move(state->pending.front());
            state->pending.pop_front();
        }
        // Called with the lock released, since a callback may call `Cancel`, which takes the same
        // mutex.
        call();
    }
}

void Conversion::Work(const std::shared_ptr<State>& state, const Request& request) {
    Result result;
    auto finish = [&] {
        // Replaces whatever came before, as a killed program would otherwise be told as a
        // converter failure.
        if (state->cancelled) {
            result.ok = false;
            result.cancelled = true;
            result.error = "cancelled";
        }
        if (!result.ok) Log::Warning("Cannot convert '{}': {}", request.input.string(), result.error);
        state->Post([state, result = std::move(result)]() mutable {
            if (!state->alive || state->finished) return;
            state->finished = true;
            if (state->callbacks.done)
                Contain("a conversion's result", [&] { state->callbacks.done(std::move(result)); });
        });
    };
    double lastTold = -1;
    // One period back, and with `lastTold` at -1, so that the first report passes both tests.
    auto lastTime = std::chrono::steady_clock::now() - ProgressPeriod;
    auto tell = [&](double fraction) {
        fraction = std::clamp(fraction, 0.0, 1.0);
        auto now = std::chrono::steady_clock::now();
        // Both limits must be passed: after 0.50, a report of 0.505 is dropped, and so is 0.52 if
        // it comes within 100 ms. The last step may be dropped too, so the end is told by `done`
        // alone.
        if (fraction - lastTold < ProgressStep || now - lastTime < ProgressPeriod) return;
        lastTold = fraction;
        lastTime = now;
        state->Post([state, fraction] {
            if (state->alive && !state->finished && state->callbacks.progress)
                Contain("a conversion's progress", [&] { state->callbacks.progress(fraction); });
        });
    };

    std::error_code ignored;
    if (!std::filesystem::is_regular_file(request.input, ignored)) {
        result.error = "there is no such file";
        return finish();
    }
    // The `file:` prefix keeps ffmpeg from reading a name with a colon as another protocol, or one
    // with a leading dash as an option.
    Ffmpeg::Source source{"file:" + request.input.string(), "file", false, request.input.string()};

    // The length, for the progress.
    std::string error;
    // Stays 0 when the probe fails or prints no number; the conversion then goes on without
    // progress.
    double duration = 0;
    if (auto probe = state->Start({Ffmpeg::ProbeProgram, "-v", "error", "-protocol_whitelist", "file",
                                   "-show_entries", "format=duration", "-of", "csv=p=0", "-i", source.input},
                                  error)) {
        std::string output(64, '\0');
        output.resize(probe->ReadFull(std::as_writable_bytes(std::span(output))));
        if (probe->Wait() == 0) duration = std::atof(output.c_str());
        state->Finish(probe);
    }
    if (state->cancelled) return finish();

    auto arguments = Ffmpeg::Head();
    Ffmpeg::AddInput(arguments, source, 0);
    arguments.insert(arguments.end(), {"-map", "0:a:0", "-vn", "-sn", "-dn"});
    std::filesystem::path part = request.output;
    if (request.kind == Request::Kind::Mp3) {
        // Written beside the output, as `song.mp3.part` for `song.mp3`, so that the rename stays
        // within one directory. The format is named in the arguments because this extension
        // doesn't tell it.
        part += ".part";
        std::filesystem::create_directories(request.output.parent_path(), ignored);
        arguments.insert(arguments.end(),
                         {"-c:a", "libmp3lame", "-b:a", fmt::format("{}k", request.kilobitsPerSecond),
                          "-progress", "pipe:1", "-nostats", "-f", "mp3", "-y", "file:" + part.string()});
    } else {
        arguments.insert(arguments.end(), {"-ac", std::to_string(request.channels), "-ar",
                                           std::to_string(request.sampleRate), "-f", "f32le", "pipe:1"});
    }
    auto process = state->Start(arguments, error);
    if (!process) {
        result.error = error;
        return finish();
    }

    if (request.kind == Request::Kind::Mp3) {
        // `-progress` writes lines of key=value; the time written so far is in microseconds.
        std::string pending;
        char buffer[1024];
        while (std::size_t count = process->Read(std::as_writable_bytes(std::span(buffer)))) {
            // A read may end in the middle of a line; the rest waits in `pending` for the next
            // one.
            pending.append(buffer, count);
            std::size_t newline;
            while ((newline = pending.find('\n')) != std::string::npos) {
                std::string_view line(pending.data(), newline);
                constexpr std::string_view Key = "out_time_us=";
                std::int64_t micros = 0;
                // With a length of 120 seconds, `out_time_us=30000000` gives 0.25. A value that is
                // not a number is skipped.
                if (line.starts_with(Key) && duration > 0 &&
                    std::from_chars(line.data() + Key.size(), line.data() + line.size(), micros).ec ==
                        std::errc())
                    tell(double(micros) / 1e6 / duration);
                pending.erase(0, newline + 1);
            }
        }
    } else {
        // Counts floats, not frames: a second of stereo at 48000 Hz is 96000.
        auto limit = std::size_t(MaxSampleSeconds * request.sampleRate) * std::size_t(request.channels);
        std::size_t expected = std::size_t(std::max(0.0, duration) * request.sampleRate) * request.channels;
        // Capped by the limit, so that a wrong length in the file can't reserve more than could be
        // kept.
        result.samples.reserve(std::min(limit, expected + 4096));
        std::vector<float> block(std::size_t(request.sampleRate / 10) * std::size_t(request.channels));
        while (std::size_t count = process->ReadFull(std::as_writable_bytes(std::span(block)))) {
            std::size_t whole = count / sizeof(float);
            if (result.samples.size() + whole > limit) {
                process->Kill();
                result.error = fmt::format("it is longer than {} minutes", MaxSampleSeconds / 60);
                break;
            }
            result.samples.insert(result.samples.end(), block.begin(), block.begin() + std::ptrdiff_t(whole));
            if (expected > 0) tell(double(result.samples.size()) / double(expected));
        }
        // Drops an incomplete last frame: 7 stereo samples become 6.
        result.samples.resize(result.samples.size() / std::size_t(request.channels) *
                              std::size_t(request.channels));
    }

    int status = process->Wait();
    // Taken before `Finish`, which destroys the process.
    std::string errors = process->ErrorOutput();
    state->Finish(process);
    // An error set while reading, such as the length limit, is kept over the exit status, which
    // only reflects the kill.
    if (state->cancelled || !result.error.empty() || status != 0) {
        if (result.error.empty()) {
            std::string line = Ffmpeg::LastLine(errors);
            result.error = line.empty() ? fmt::format("the converter failed with status {}", status) : line;
        }
        result.samples = {};
        if (request.kind == Request::Kind::Mp3) std::filesystem::remove(part, ignored);
        return finish();
    }

    if (request.kind == Request::Kind::Mp3) {
        std::error_code renamed;
        // Flushed before the rename, so that the final name isn't given to data still unwritten.
        // The rename replaces an existing output in one step, and until then that file is
        // untouched.
        if (!SyncFile(part)) renamed = std::error_code(errno, std::generic_category());
        if (!renamed) std::filesystem::rename(part, request.output, renamed);
        if (renamed) {
            result.error = renamed.message();
            std::filesystem::remove(part, ignored);
            return finish();
        }
        result.file = request.output;
    } else {
        result.sampleRate = request.sampleRate;
        result.channels = request.channels;
    }
    result.ok = true;
    finish();
}

}  // namespace Quenvar
