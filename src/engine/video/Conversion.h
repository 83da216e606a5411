#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Quenvar {

/// Turns a sound file into another form with the `ffmpeg` program, on a worker thread: an MP3 file, or
/// the decoded samples in memory. Progress and the result reach the main thread through a poster (a
/// function that runs a call there later, and that any thread may call), or, without one, through `Poll`.
///
/// An MP3 is written beside its target and takes its place only once complete, so a failed or cancelled
/// conversion leaves no half file. Cancelling ends the program at once; dropping the conversion does too,
/// and then nothing more is delivered.
///
///     conversion = Conversion::ToMp3(song, out, {.progress = ShowBar, .done = Finished}, dispatcher);
class Conversion {
public:
    using Poster = std::function<void(std::function<void()>)>;

    struct Result {
        bool ok = false;
        bool cancelled = false;
        /// Why it failed, for the log.
        std::string error;
        /// The MP3 written.
        std::filesystem::path file;
        /// The decoded samples, channels interleaved.
        std::vector<float> samples;
        int sampleRate = 0;
        int channels = 0;
    };

    struct Callbacks {
        /// 0 to 1, now and then while it runs.
        std::function<void(double fraction)> progress;
        /// Once, at the end: done, failed or cancelled.
        std::function<void(Result result)> done;
    };

    /// The longest sound decoded to samples: beyond it memory would run out before the decoding does.
    static constexpr double MaxSampleSeconds = 30 * 60;

    static std::unique_ptr<Conversion> ToMp3(std::filesystem::path input, std::filesystem::path output,
                                             Callbacks callbacks, Poster poster = {},
                                             int kilobitsPerSecond = 192);
    static std::unique_ptr<Conversion> ToSamples(std::filesystem::path input, int sampleRate, int channels,
                                                 Callbacks callbacks, Poster poster = {});

    Conversion(const Conversion&) = delete;
    /// Cancels, and waits for the worker; nothing more is delivered.
    ~Conversion();

    /// Ends the program; `done` then comes with `cancelled` set. Nothing once the result is in.
    void Cancel();
    /// Whether `done` has been delivered.
    bool Finished() const;
    /// Delivers what is pending, when there is no poster. On the main thread.
    void Poll();

private:
    struct Request;
    struct State;
    Conversion(std::unique_ptr<Request> request, Callbacks callbacks, Poster poster);
    static void Work(const std::shared_ptr<State>& state, const Request& request);

    std::shared_ptr<State> state;
    std::thread worker;
};

}  // namespace Quenvar
