/*
 * Keeps two views of the voice slots in step. The main thread edits its `Record` of a slot, then
 * tells the decoding side what to put in the voice's ring (a request under a mutex) and the mix
 * what to do with it (a timed command through a queue). News comes back as the state each voice
 * publishes, read by `Update`, `Time` and `IsPlaying`. An epoch in the request, the command and
 * the publication ties all three to one start, so that news of an earlier sound is passed over.
 * Recording leaves the mix through the tap, which `Service` empties into the file.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/MixerVoice.h"
#include "engine/audio/SpscQueue.h"
#include "engine/audio/WavWriter.h"

namespace Quenvar {
namespace {

// Commands of several frames, should the device stop pulling for a while.
constexpr std::size_t CommandCount = 4096;
// Three seconds of recording between two runs of the decoding side.
constexpr std::size_t TapFrames = std::size_t(1) << 17;
// How often the streaming thread tops the voices up: far within the half ring they keep ahead.
constexpr auto ServicePeriod = std::chrono::milliseconds(4);
// The furthest the master gain moves in one frame, so that a change does not click: going from 1
// to 0.5 takes 32 frames.
constexpr float MasterRampStep = 1.0f / 64;
// Stands for "no command waiting" in `Render`: no block reaches this frame, so the rest of the
// block is mixed in one go.
constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

// Senders fill the first five fields by position, so their order must stay; the later ones are set
// by name, and `Send` overwrites `at`.
struct Command {
    enum Kind : std::uint8_t {
        Start,
        Pause,
        Resume,
        Stop,
        Volume,
        Pitch,
        Master,
        ListenerPause,
        Suspend,
        RecordStart,
        RecordStop,
    };
    Kind kind = Start;
    /// `Start`: playing (not paused); the two pauses: on.
    bool flag = false;
    // Stays -1 for commands to the whole mix, for which `Apply` looks up no voice.
    int slot = -1;
    std::uint32_t epoch = 0;
    int clipRate = 0;
    /// The mix frame to act at; below 0 for the start of the next mix.
    std::int64_t at = -1;
    /// `Start`: the clip frame to start from.
    double position = 0;
    float volume = 1;
    float pitch = 1;
};

// Both channels travel as one queue element, so a full tap loses whole frames and left and right
// cannot change places.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// The main thread's view of one voice slot.
struct Record {
    bool claimed = false;
    // Raised by each `Play` on the slot. A handle is live only while it carries the same number,
    // so an old one cannot reach a newer sound.
    std::uint32_t generation = 0;
    // Raised by starts, seeks and releases. A seek keeps the handle, and so the generation, yet
    // what the voice published before it must no longer count.
    std::uint32_t epoch = 0;
    AudioClip clip;
    bool paused = false;
    /// The time set last, read back as it was set until the mix moves on.
    double seekTime = 0;
    float volume = 1;
    float pitch = 1;
    std::function<void()> onEnd;
};

}  // namespace

// Fields are grouped by the thread that uses them. What crosses between groups does so through an
// atomic, a queue or a mutex, and a field put to use on a second thread needs one of these too.
struct Mixer::Impl {
    Impl(int sampleRate, Decoding decoding) : sampleRate(sampleRate), decoding(decoding) {
        for (int i = 0; i < MaxVoices; ++i) voices.push_back(std::make_unique<MixerVoice>(sampleRate));
        records.resize(MaxVoices);
        requests.resize(MaxVoices);
        requestVersions.resize(MaxVoices);
        serviceRequests.resize(MaxVoices);
        serviceVersions.resize(MaxVoices);
        ended.reserve(MaxVoices);
        tapScratch.reserve(TapFrames * 2);
    }

    const int sampleRate;
    const Decoding decoding;
    // Held by pointer because a voice has an atomic member and so cannot be moved when the vector
    // grows.
    std::vector<std::unique_ptr<MixerVoice>> voices;
    SpscQueue<Command> commands{CommandCount};

    // Main thread.
    std::vector<Record> records;
    std::optional<std::int64_t> commandFrame;
    float masterVolume = 1;
    bool listenerPaused = false;
    bool recording = false;
    bool reportedFullQueue = false;
    std::vector<std::function<void()>> ended;

    // Requests from the main thread to the decoding side.
    std::mutex requestMutex;
    std::vector<MixerVoice::Request> requests;
    // Raised with each request, so that `Service` copies only the slots that changed.
    std::vector<std::uint64_t> requestVersions;
    // The decoding side's copies.
    std::vector<MixerVoice::Request> serviceRequests;
    std::vector<std::uint64_t> serviceVersions;

    // Mix side.
    std::atomic<std::int64_t> rendered{0};
    float masterGain = 1;
    float masterTarget = 1;
    bool mixListenerPaused = false;
    bool mixSuspended = false;
    bool tapOn = false;

    // The recording: the mix feeds the tap, the decoding side writes it out.
    SpscQueue<StereoFrame> tap{TapFrames};
    // A count, not a flag: `DrainTap` compares it with the last one it saw, and neither side has
    // to reset it for the other.
    std::atomic<std::uint64_t> tapStops{0};
    std::atomic<std::uint64_t> tapDropped{0};
    std::mutex recordMutex;
    std::unique_ptr<WavWriter> writer;
    std::uint64_t tapStopsSeen = 0;
    std::uint64_t tapDroppedSeen = 0;
    std::vector<float> tapScratch;

    // The streaming thread.
    std::thread streamer;
    std::mutex wakeMutex;
    std::condition_variable wake;
    bool stopping = false;
    bool woken = false;

    /// Gets the streaming thread to work at once, so that a new sound starts without waiting a period.
    void Wake() {
        {
            std::lock_guard lock(wakeMutex);
            // Set under the mutex, or a wake falling between the thread's check and its sleep
            // would be lost until the period ran out.
            woken = true;
        }
        wake.notify_one();
    }

    bool Live(Voice voice) const {
        return voice.slot >= 0 && voice.slot < MaxVoices && records[std::size_t(voice.slot)].claimed &&
               records[std::size_t(voice.slot)].generation == voice.generation;
    }

    // Stamps the command with the current command frame and queues it. When the queue is full the
    // command is dropped, and only the first such loss is logged.
    void Send(Command command) {
        command.at = commandFrame.value_or(-1);
        if (commands.Push(command)) return;
        if (!reportedFullQueue)
            Log::Error("The mixer's commands are not being taken: is nothing pulling the mix?");
        reportedFullQueue = true;
    }

    void Request(int slot, MixerVoice::Request request) {
        {
            std::lock_guard lock(requestMutex);
            requests[std::size_t(slot)] = std::move(request);
            ++requestVersions[std::size_t(slot)];
        }
        Wake();
    }

    /// Starts the slot's clip afresh at its `seekTime`, playing or paused as the record says.
    void Restart(int slot) {
        Record& record = records[std::size_t(slot)];
        // From here on, whatever the voice published for the previous start no longer matches the
        // record.
        ++record.epoch;
        double position = record.seekTime * record.clip.SampleRate();
        // The decoder starts on a whole frame, while the command below keeps the fraction. At
        // 44100 Hz, 0.50001 s is frame 22050.441: decoding begins at 22050 and the voice starts
        // 0.441 past it. Both carry the same epoch, by which the mix finds this start among the
        // ring's markers.
        Request(slot, {record.clip, record.epoch, std::int64_t(std::floor(position)), true});
        Command command{Command::Start, !record.paused, slot, record.epoch, record.clip.SampleRate()};
        command.position = position;
        command.volume = record.volume;
        command.pitch = record.pitch;
        Send(command);
    }

    // Frees the slot and idles its decoding, but does not silence the mix: a voice still sounding
    // needs a `Stop` command as well.
    void Release(int slot) {
        Record& record = records[std::size_t(slot)];
        record.claimed = false;
        record.clip = {};
        record.onEnd = {};
        // The epoch moves here too. If a voice ended at epoch 5, this makes it 6 and the next
        // `Play` 7, so the old "ended" cannot be taken for the end of the new sound.
        Request(slot, {{}, ++record.epoch, 0, false});
    }

    // ---- Mix side ----

    void Apply(const Command& command, std::int64_t late) {
        MixerVoice* voice = command.slot >= 0 ? voices[std::size_t(command.slot)].get() : nullptr;
        switch (command.kind) {
            case Command::Start:
                // Gain and pitch go in before `Start`, which takes the target gain as it stands,
                // so the first sample is at full level with no ramp, and works out the step anew
                // for the clip's rate.
                voice->SetGain(command.volume);
                voice->SetPitch(command.pitch);
                voice->Start(command.epoch, command.position, command.clipRate, command.flag, late);
                break;
            case Command::Pause: voice->SetPlaying(false, 0); break;
            case Command::Resume: voice->SetPlaying(true, late); break;
            case Command::Stop: voice->Stop(); break;
            case Command::Volume: voice->SetGain(command.volume); break;
            case Command::Pitch: voice->SetPitch(command.pitch); break;
            case Command::Master: masterTarget = command.volume; break;
            case Command::ListenerPause: mixListenerPaused = command.flag; break;
            case Command::Suspend: mixSuspended = command.flag; break;
            case Command::RecordStart: tapOn = true; break;
            case Command::RecordStop:
                tapOn = false;
                // Released after the last push to the tap, so that whoever sees the new count also
                // finds all the recording's frames there.
                tapStops.fetch_add(1, std::memory_order_release);
                break;
        }
    }

    // Adds the voices into `out`, which must already be zeroed, then applies the master gain and
    // limits the sum to -1..1. `Render` calls it once for each stretch between commands.
    void MixRange(float* out, int frames) {
        if (frames <= 0) return;
        // Under either pause the voices are not advanced at all, so they go on where they stood.
        // The master ramp and the recording still run, the latter taking silence.
        if (!mixListenerPaused && !mixSuspended)
            for (auto& voice : voices) voice->Mix(out, frames);
        for (int i = 0; i < frames; ++i) {
            if (masterGain != masterTarget)
                masterGain += std::clamp(masterTarget - masterGain, -MasterRampStep, MasterRampStep);
            for (int c = 0; c < Channels; ++c) {
                float& sample = out[i * Channels + c];
                sample = std::clamp(sample * masterGain, -1.0f, 1.0f);
            }
        }
        if (!tapOn) return;
        for (int i = 0; i < frames; ++i)
            if (!tap.Push({out[i * Channels], out[i * Channels + 1]})) {
                // The rest of the stretch is given up and counted: failing at frame 200 of 256
                // adds 56.
                tapDropped.fetch_add(std::uint64_t(frames - i), std::memory_order_relaxed);
                break;
            }
    }

    // ---- Decoding side ----

    void DrainTap() {
        std::lock_guard lock(recordMutex);
        // Read the count of stops first: every frame mixed before the last of them is then in the tap.
        std::uint64_t stops = tapStops.load(std::memory_order_acquire);
        tapScratch.clear();
        while (const StereoFrame* frame = tap.Peek()) {
            tapScratch.push_back(frame->left);
            tapScratch.push_back(frame->right);
            tap.Pop();
        }
        // With no writer the drained frames are discarded, which still makes room in the tap.
        if (writer && !tapScratch.empty()) writer->Append(tapScratch);
        std::uint64_t dropped = tapDropped.load(std::memory_order_relaxed);
        if (dropped != tapDroppedSeen)
            Log::Warning("The recording lost {} frames: it was not written out fast enough",
                         dropped - tapDroppedSeen);
        tapDroppedSeen = dropped;
        // Only after the append above, so the file holds everything up to the stop before it is
        // closed.
        if (stops != tapStopsSeen) {
            tapStopsSeen = stops;
            writer.reset();
        }
    }
};

Mixer::Mixer(int sampleRate, Decoding decoding) : impl(std::make_unique<Impl>(sampleRate, decoding)) {
    if (decoding != Decoding::OnThread) return;
    impl->streamer = std::thread([this] {
        std::unique_lock lock(impl->wakeMutex);
        while (!impl->stopping) {
            // Cleared before the work, not after: a request made while `Service` runs sets it
            // again, and the wait below then returns at once.
            impl->woken = false;
            lock.unlock();
            Contain("the audio streaming thread", [this] { Service(); });
            lock.lock();
            impl->wake.wait_for(lock, ServicePeriod, [this] { return impl->stopping || impl->woken; });
        }
    });
}

Mixer::~Mixer() {
    if (impl->streamer.joinable()) {
        {
            std::lock_guard lock(impl->wakeMutex);
            impl->stopping = true;
        }
        impl->wake.notify_all();
        // `Service` works on state that has no lock of its own, so the thread must be gone before
        // the call below.
        impl->streamer.join();
    }
    // Writes out what the mix left in the tap; the file is then closed even if no stop ever
    // reached the mix.
    Service();
    std::lock_guard lock(impl->recordMutex);
    impl->writer.reset();
}

int Mixer::SampleRate() const {
    return impl->sampleRate;
}

std::optional<Mixer::Voice> Mixer::Play(const AudioClip& clip, const Options& options) {
    if (!clip || clip.Frames() <= 0) {
        Log::Warning("Cannot play: there is no clip, or it holds no sound");
        return std::nullopt;
    }
    auto free = std::find_if(impl->records.begin(), impl->records.end(), [](auto& r) { return !r.claimed; });
    if (free == impl->records.end()) {
        Log::Warning("Cannot play '{}': all {} voices are in use", clip.Name(), MaxVoices);
        return std::nullopt;
    }
    int slot = int(free - impl->records.begin());
    Record& record = *free;
    record.claimed = true;
    ++record.generation;
    record.clip = clip;
    record.paused = options.paused;
    record.seekTime = std::clamp(options.time, 0.0, clip.Length());
    record.volume = std::clamp(options.volume, 0.0f, 1.0f);
    record.pitch = std::clamp(options.pitch, 0.0f, MaxPitch);
    record.onEnd = {};
    // Set directly, not by a command, as the decoding side reads it too, and before the restart,
    // so that a short clip's end is already decoded as a wrap.
    impl->voices[std::size_t(slot)]->loop.store(options.loop, std::memory_order_relaxed);
    impl->Restart(slot);
    return Voice{slot, record.generation};
}

void Mixer::Pause(Voice voice) {
    if (!impl->Live(voice) || impl->records[std::size_t(voice.slot)].paused) return;
    impl->records[std::size_t(voice.slot)].paused = true;
    impl->Send({Command::Pause, false, voice.slot});
}

void Mixer::Resume(Voice voice) {
    if (!impl->Live(voice) || !impl->records[std::size_t(voice.slot)].paused) return;
    impl->records[std::size_t(voice.slot)].paused = false;
    impl->Send({Command::Resume, false, voice.slot});
}

void Mixer::Stop(Voice voice) {
    if (!impl->Live(voice)) return;
    // Also clears the end callback, so no notice can follow. The command after it silences the mix
    // at the command frame.
    impl->Release(voice.slot);
    impl->Send({Command::Stop, false, voice.slot});
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (!impl->Live(voice)) return;
    Command command{Command::Volume, false, voice.slot};
    // Kept in the record as well, since a later seek restarts the voice from the record's values.
    command.volume = impl->records[std::size_t(voice.slot)].volume = std::clamp(volume, 0.0f, 1.0f);
    impl->Send(command);
}

void Mixer::SetPitch(Voice voice, float pitch) {
    if (!impl->Live(voice)) return;
    Command command{Command::Pitch, false, voice.slot};
    command.pitch = impl->records[std::size_t(voice.slot)].pitch = std::clamp(pitch, 0.0f, MaxPitch);
    impl->Send(command);
}

void Mixer::SetLoop(Voice voice, bool loop) {
    if (!impl->Live(voice)) return;
    impl->voices[std::size_t(voice.slot)]->loop.store(loop, std::memory_order_relaxed);
    // The decoding side may already have marked the clip's end; woken now, it can put a wrap
    // behind that before the mix gets there.
    impl->Wake();
}

void Mixer::SetTime(Voice voice, double seconds) {
    if (!impl->Live(voice)) return;
    Record& record = impl->records[std::size_t(voice.slot)];
    record.seekTime = std::clamp(seconds, 0.0, record.clip.Length());
    // A voice that has ended but not yet been seen by `Update` is revived by this: its new epoch
    // hides the old end, and no notice is sent for it.
    impl->Restart(voice.slot);
}

double Mixer::Time(Voice voice) const {
    if (!impl->Live(voice)) return 0;
    const Record& record = impl->records[std::size_t(voice.slot)];
    auto seen = impl->voices[std::size_t(voice.slot)]->Observe();
    // The mix has not taken this start yet, or has taken it but mixed nothing from it.
    if (seen.epoch != record.epoch || !seen.moved) return record.seekTime;
    if (seen.state == MixerVoice::State::Ended) return 0;
    // The mix may stand on a loop's wrap, or at the end, before it has taken the step.
    auto frames = double(record.clip.Frames());
    // In a clip of 44100 frames, position 44100.25 reads as 0.25 when looping and as 44100 when
    // not. `Play` refuses empty clips, so the divisor is not zero.
    double position = impl->voices[std::size_t(voice.slot)]->loop.load(std::memory_order_relaxed)
                          ? std::fmod(seen.position, frames)
                          : std::min(seen.position, frames);
    return position / record.clip.SampleRate();
}

bool Mixer::IsPlaying(Voice voice) const {
    if (!impl->Live(voice) || impl->records[std::size_t(voice.slot)].paused) return false;
    auto seen = impl->voices[std::size_t(voice.slot)]->Observe();
    // An unmatched epoch means the start is still on its way, which counts as playing.
    return !(seen.epoch == impl->records[std::size_t(voice.slot)].epoch &&
             seen.state == MixerVoice::State::Ended);
}

bool Mixer::IsPaused(Voice voice) const {
    return impl->Live(voice) && impl->records[std::size_t(voice.slot)].paused;
}

bool Mixer::Exists(Voice voice) const {
    return impl->Live(voice);
}

void Mixer::OnEnd(Voice voice, std::function<void()> callback) {
    if (impl->Live(voice)) impl->records[std::size_t(voice.slot)].onEnd = std::move(callback);
}

void Mixer::SetMasterVolume(float volume) {
    Command command{Command::Master};
    command.volume = impl->masterVolume = std::clamp(volume, 0.0f, 1.0f);
    impl->Send(command);
}

void Mixer::SetListenerPaused(bool paused) {
    impl->listenerPaused = paused;
    impl->Send({Command::ListenerPause, paused});
}

bool Mixer::ListenerPaused() const {
    return impl->listenerPaused;
}

void Mixer::SetSuspended(bool suspended) {
    impl->Send({Command::Suspend, suspended});
}

void Mixer::SetCommandFrame(std::optional<std::int64_t> frame) {
    impl->commandFrame = frame;
}

void Mixer::Update() {
    impl->ended.clear();
    for (int slot = 0; slot < MaxVoices; ++slot) {
        Record& record = impl->records[std::size_t(slot)];
        if (!record.claimed) continue;
        auto seen = impl->voices[std::size_t(slot)]->Observe();
        if (seen.epoch != record.epoch || seen.state != MixerVoice::State::Ended) continue;
        // Moved out first because `Release` clears it. By the time the notice runs, the handle is
        // stale and the slot can be taken again.
        impl->ended.push_back(std::move(record.onEnd));
        impl->Release(slot);
    }
    // After the loop: a notice may start new voices.
    for (auto& callback : impl->ended)
        if (callback) Contain("an audio end notice", callback);
    impl->ended.clear();
}

std::optional<std::int64_t> Mixer::StartRecording(const std::filesystem::path& path) {
    std::lock_guard lock(impl->recordMutex);
    // `writer` outlives `recording` until the stop has passed through the mix and the tap is
    // drained. A new recording before that would receive the old one's last frames.
    if (impl->recording || impl->writer) {
        Log::Error("Cannot record to '{}': a recording is still running", path.string());
        return std::nullopt;
    }
    impl->writer = WavWriter::Create(path, impl->sampleRate, Channels);
    if (!impl->writer) return std::nullopt;
    impl->recording = true;
    impl->Send({Command::RecordStart});
    return impl->commandFrame.value_or(RenderedFrames());
}

void Mixer::StopRecording() {
    if (!impl->recording) return;
    impl->recording = false;
    impl->Send({Command::RecordStop});
}

void Mixer::Pull(float* out, int frames) {
    // Decoding comes first, so that a sound just started has its first frames ready for this very
    // mix.
    if (impl->decoding == Decoding::OnCaller) Service();
    Render(out, frames);
}

void Mixer::Render(float* out, int frames) {
    Impl& m = *impl;
    std::fill_n(out, std::size_t(frames) * Channels, 0.0f);
    std::int64_t start = m.rendered.load(std::memory_order_relaxed);
    int done = 0;
    while (true) {
        const Command* command = m.commands.Peek();
        // Commands are taken strictly in queue order: one due later holds back those behind it.
        std::int64_t at = !command ? Never : command->at < 0 ? start + done : command->at;
        bool now = at < start + frames;
        // With `start` 1000 and 256 frames, a command for 1100 splits the block after 100 frames;
        // one for 990 gives 0, as time already mixed cannot be redone; one for 1256 waits for the
        // next call.
        int until = now ? int(std::max<std::int64_t>(done, at - start)) : frames;
        m.MixRange(out + std::size_t(done) * Channels, until - done);
        done = until;
        if (!now) break;
        // How far past its frame the command acts: 10 for the one due at 990, 0 when on time. The
        // voice uses it to catch up.
        m.Apply(*command, std::max<std::int64_t>(0, start + done - at));
        // Only now, as `command` points into the queue.
        m.commands.Pop();
    }
    for (auto& voice : m.voices) voice->Publish();
    // Stored after the voices have published, so a thread that reads the new count also sees voice
    // states at least that recent.
    m.rendered.store(start + frames, std::memory_order_release);
}

std::int64_t Mixer::RenderedFrames() const {
    return impl->rendered.load(std::memory_order_acquire);
}

void Mixer::Service() {
    Impl& m = *impl;
    {
        // Held for the copying only: decoding under it would make the main thread wait in
        // `Request`. Of several requests for a slot between two runs, just the newest is seen.
        std::lock_guard lock(m.requestMutex);
        for (std::size_t i = 0; i < m.requests.size(); ++i)
            if (m.serviceVersions[i] != m.requestVersions[i]) {
                m.serviceRequests[i] = m.requests[i];
                m.serviceVersions[i] = m.requestVersions[i];
            }
    }
    // Runs for unchanged requests too, since playing voices need their rings topped up.
    for (std::size_t i = 0; i < m.voices.size(); ++i) m.voices[i]->Fill(m.serviceRequests[i]);
    m.DrainTap();
}

}  // namespace Quenvar
