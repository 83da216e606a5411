/*
 * Takes an address through a probe, then decoder processes, then a pump that runs every frame.
 * Prepare starts the probe on a thread, Update collects it through FinishProbe, and StartDecoders
 * opens a pipe for pictures and, where wanted, one for sound. Update holds the clock until the
 * pipes have data, then hands out what is due. Time comes from the clock while it runs and from
 * `standing` otherwise, so whatever holds the clock must first save its time there.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/video/ChunkedSound.h"
#include "engine/video/DecoderPipe.h"
#include "engine/video/Process.h"

namespace Quenvar {
namespace {

/// Pictures decoded ahead: enough to cover a hiccup of the decoder, few enough to cost little memory.
constexpr std::size_t PictureBuffers = 3;
/// Sound comes in half seconds, a few waiting in the pipe and up to `SoundAhead` on the mixer.
constexpr double PieceSeconds = 0.5;
constexpr std::size_t SoundBuffers = 4;
constexpr double SoundAhead = 2.0;

}  // namespace

/// The probe of an address, run on a thread so that a slow server does not hold the frame.
struct VideoPlayer::Probe {
    std::unique_ptr<Process> process;
    std::thread reader;
    // The reader thread alone writes these results until `done` is set; the main thread reads them
    // only afterwards.
    std::string output;
    std::string errors;
    int status = 0;
    std::atomic<bool> done{false};
    BackgroundWork::Scope busy;

    // The kill ends a blocked read, so the join does not wait for a slow server. The join must
    // finish before the members the thread uses are destroyed.
    ~Probe() {
        process->Kill();
        if (reader.joinable()) reader.join();
    }
};

VideoPlayer::VideoPlayer() {
    WantUpdates(UpdatePhase | LateUpdatePhase);
}

VideoPlayer::~VideoPlayer() {
    StopDecoders();
    probe.reset();
}

// Stop also clears `playWhenPrepared`, so a new address stays idle until Prepare or Play. The
// texture keeps its last picture.
void VideoPlayer::SetUrl(std::string address) {
    Stop();
    probe.reset();
    info.reset();
    source.reset();
    size = {};
    url = std::move(address);
}

// Repeated calls start one probe only. A failed attempt leaves both `info` and `probe` empty, so
// the next call tries again.
void VideoPlayer::Prepare() {
    if (info || probe) return;
    std::string error;
    source = Ffmpeg::ParseAddress(url, &error);
    if (!source) return Fail(error);
    // With an error code the file check returns false instead of throwing, for an unreadable
    // folder say.
    std::error_code ignored;
    if (!source->remote && !std::filesystem::is_regular_file(source->path, ignored))
        return Fail("there is no such file");
    StartProbe();
}

void VideoPlayer::StartProbe() {
    std::string error;
    auto process = Process::Start(Ffmpeg::ProbeArguments(*source), &error);
    if (!process) return Fail(error);
    probe = std::make_unique<Probe>();
    probe->process = std::move(process);
    // The thread keeps the plain address of the Probe, which stays the same when FinishProbe moves
    // the owning pointer.
    probe->reader = std::thread([probe = probe.get()] {
        char buffer[4096];
        while (std::size_t count = probe->process->Read(std::as_writable_bytes(std::span(buffer))))
            probe->output.append(buffer, count);
        // Waiting comes first, because the error text is complete only once the program has ended.
        probe->status = probe->process->Wait();
        probe->errors = probe->process->ErrorOutput();
        probe->done.store(true, std::memory_order_release);
    });
}

void VideoPlayer::FinishProbe() {
    // Moved out first, so that an error notice finds `probe` empty and may call Prepare again.
    auto finished = std::move(probe);
    finished->reader.join();
    if (finished->status != 0) {
        std::string line = Ffmpeg::LastLine(finished->errors);
        return Fail(line.empty() ? "it cannot be read" : line);
    }
    std::string error;
    auto probed = Ffmpeg::ParseProbe(finished->output, &error);
    if (!probed) return Fail(error);
    info = probed;
    // A stream of 60 pictures a second is decoded at 30/1; one of 30000/1001 keeps its exact
    // fraction, so times do not drift by rounding.
    if (info->FrameRate() > MaxFrameRate) {
        rateNumerator = MaxFrameRate;
        rateDenominator = 1;
    } else {
        rateNumerator = info->rateNumerator;
        rateDenominator = info->rateDenominator;
    }
    size = Ffmpeg::DecodedSize(*info, maxWidth);
    if (!texture || texture.Width() != size.width || texture.Height() != size.height)
        texture = Texture::FromPremultiplied(Image(size.width, size.height), "video " + url);
    frameImage = Image(size.width, size.height);
    Contain("a video's prepared notice", [&] {
        if (onPrepared) onPrepared();
    });
    // The notice may have set another address and called Play. That leaves the flag set without
    // `info`, and it must then stay set for the new probe.
    if (playWhenPrepared && info) {
        playWhenPrepared = false;
        Play();
    }
}

void VideoPlayer::Play() {
    if (!info) {
        // Set before Prepare, since a failure in there clears it again through Fail.
        playWhenPrepared = true;
        paused = false;
        Prepare();
        return;
    }
    if (wantsToPlay) return;
    if (atEnd) {
        atEnd = false;
        standing = 0;
    }
    wantsToPlay = true;
    paused = false;
    // Decoders left from a pause only need their clock to run on. While buffering, Update starts
    // it instead, and while the app is in the background, OnApplicationPause does.
    if (!pictures)
        StartDecoders(standing);
    else if (!buffering && !heldForApp)
        clock->Run(standing);
}

void VideoPlayer::Pause() {
    playWhenPrepared = false;
    if (!wantsToPlay) return;
    // Read before the hold: once the clock stands, Clock returns `standing` itself.
    standing = Clock();
    if (clock) clock->Hold();
    wantsToPlay = false;
    paused = true;
}

void VideoPlayer::Stop() {
    StopDecoders();
    wantsToPlay = false;
    paused = false;
    playWhenPrepared = false;
    atEnd = false;
    standing = 0;
    frame = -1;
    shownTime.reset();
}

double VideoPlayer::Clock() const {
    if (clock && clock->Running()) return clock->Time();
    return standing;
}

double VideoPlayer::Time() const {
    double now = Clock();
    return Length() > 0 ? std::min(now, Length()) : now;
}

void VideoPlayer::SetTime(double seconds) {
    // A NaN or infinite time counts as 0.
    seconds = std::max(0.0, std::isfinite(seconds) ? seconds : 0.0);
    if (Length() > 0) seconds = std::min(seconds, Length());
    // Already there (as a resume that sets the time it stood at): no restart.
    if (pictures && !buffering && std::abs(seconds - Clock()) < FrameSeconds() / 2) return;
    // Otherwise the next Play would go back to 0 instead of starting here.
    atEnd = false;
    standing = seconds;
    // Decoders that run, or a paused picture, move to the new time; otherwise `Play` starts there.
    if (info && (pictures || wantsToPlay || paused)) StartDecoders(seconds);
}

void VideoPlayer::SetFrame(std::int64_t number) {
    if (number >= 0) return SetTime(double(number) * FrameSeconds());
    SetTime(0);
    frame = -1;
    shownTime.reset();
}

std::int64_t VideoPlayer::FrameCount() const {
    if (!info) return 0;
    // The stream's own count holds only at its own rate. Ten seconds with 600 pictures, capped to
    // 30 a second, give 10 * 30 = 300.
    bool ownRate = rateNumerator == info->rateNumerator && rateDenominator == info->rateDenominator;
    if (ownRate && info->frames > 0) return info->frames;
    return std::llround(info->duration * FrameRate());
}

double VideoPlayer::FrameRate() const {
    return rateDenominator > 0 ? double(rateNumerator) / rateDenominator : 0;
}

double VideoPlayer::FrameSeconds() const {
    return rateNumerator > 0 ? double(rateDenominator) / rateNumerator : 0;
}

void VideoPlayer::SetAudioEnabled(bool enabled) {
    if (audioEnabled == enabled) return;
    audioEnabled = enabled;
    // Turned off while playing: the sound stops now and the picture goes on by the same clock. Turned
    // on, it comes with the next start (a seek or a loop).
    if (!enabled && sound) {
        sound.reset();
        if (clock && clock->Running()) {
            // Read before Clear drops the queued sound, so that the clock goes on from the same
            // moment.
            double now = clock->Time();
            clock->Clear();
            clock->Run(now);
        } else if (clock) {
            clock->Clear();
        }
    }
}

void VideoPlayer::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    if (clock) clock->SetVolume(volume);
}

void VideoPlayer::StartDecoders(double seconds) {
    StopDecoders();
    if (!AudioSystem::Exists()) return Fail("the engine is not running");
    std::string error;
    auto pictureProcess = Process::Start(
        Ffmpeg::PictureArguments(*source, seconds, size, rateNumerator, rateDenominator), &error);
    if (!pictureProcess) return Fail(error);
    // Four bytes a pixel: 640 by 360 makes 921600 bytes a picture.
    std::size_t pictureBytes = std::size_t(size.width) * std::size_t(size.height) * 4;
    pictures = std::make_unique<DecoderPipe<std::uint8_t>>(std::move(pictureProcess), pictureBytes,
                                                           PictureBuffers, false);

    AudioSystem& audio = AudioSystem::Current();
    int rate = audio.GetMixer().SampleRate();
    if (audioEnabled && info->hasAudio) {
        if (auto soundProcess = Process::Start(Ffmpeg::SoundArguments(*source, seconds, rate), &error)) {
            // Two floats per sample frame: at 48000 Hz a piece is 24000 frames, or 48000 floats.
            auto pieceSamples = std::size_t(std::llround(PieceSeconds * rate)) * 2;
            sound = std::make_unique<DecoderPipe<float>>(std::move(soundProcess), pieceSamples, SoundBuffers,
                                                         true);
        } else {
            Log::Warning("The video '{}' plays without sound: {}", url, error);
        }
    }
    if (!clock) {
        clock = std::make_unique<ChunkedSound>(audio);
        clock->SetVolume(volume);
    }
    // Both pipes count from index 0 at this moment; ShowDueFrame and TakeSound add these starts to
    // get times within the video.
    decodersStart = seconds;
    soundStartFrame = std::llround(seconds * rate);
    standing = seconds;
    buffering = true;
    waiting.emplace();
}

// Leaves `standing` alone; Stop, StartDecoders and CheckEnd set it after this call.
void VideoPlayer::StopDecoders() {
    pictures.reset();
    sound.reset();
    if (clock) clock->Clear();
    buffering = false;
    waiting.reset();
}

void VideoPlayer::Update(float) {
    if (probe && probe->done.load(std::memory_order_acquire)) FinishProbe();
    if (!pictures) return;
    if (buffering) {
        // A pipe that ended without data counts as ready too, or the start would wait forever;
        // CheckEnd then deals with it.
        bool pictureIn = pictures->Waiting() > 0 || pictures->Ended();
        bool soundIn = !sound || sound->Waiting() > 0 || sound->Ended();
        if (pictureIn && soundIn) {
            buffering = false;
            waiting.reset();
            // After a seek while paused the clock stays still, but the time equals
            // `decodersStart`, so the first picture is due and is shown.
            if (wantsToPlay && !heldForApp) clock->Run(decodersStart);
        }
    }
    double now = Clock();
    ShowDueFrame(now);
    TakeSound(now);
    // Last, because it may destroy the pipes that the two calls before it use.
    CheckEnd(now);
}

void VideoPlayer::LateUpdate(float) {
    if (clock) clock->Schedule();
}

void VideoPlayer::ShowDueFrame(double now) {
    double step = FrameSeconds();
    // Half a frame early, so that rounding never holds a picture back by a whole frame.
    double due = now + step / 2;
    auto timeOf = [&](std::int64_t index) { return decodersStart + double(index) * step; };
    // From 10 s at 25 a second, with `now` at 10.09, `due` is 10.11: pictures 0 and 1 are dropped
    // and 2, at 10.08, is shown. A lone waiting picture is shown however late it is, so a slow
    // decoder still moves the image.
    while (std::size_t count = pictures->Waiting()) {
        std::int64_t index = pictures->FirstIndex();
        if (timeOf(index) > due) return;
        // Only the newest picture that is due is shown; those before it are skipped.
        if (count > 1 && timeOf(index + 1) <= due) {
            pictures->Drop();
            continue;
        }
        if (!pictures->Take(frameImage.rgba)) return;
        texture.Write({0, 0, size.width, size.height}, frameImage);
        shownTime = timeOf(index);
        // Counted from the start of the video, not of the decoders: 10.08 / 0.04 gives 252.
        frame = std::llround(*shownTime / step);
        ++framesShown;
        return;
    }
}

void VideoPlayer::TakeSound(double now) {
    if (!sound || !clock) return;
    int rate = AudioSystem::Current().GetMixer().SampleRate();
    auto pieceFrames = std::llround(PieceSeconds * rate);
    while (sound->Waiting() > 0) {
        auto buffered = clock->BufferedEnd();
        // Tested before a piece is taken, so the queue can pass the limit by up to one piece: 1.9
        // s ahead becomes 2.4.
        if (buffered && double(*buffered) / rate > now + SoundAhead) return;
        // At 48000 Hz, after a seek to 10 s, piece 3 starts at 480000 + 3 * 24000 = 552000, which
        // is 11.5 s.
        std::int64_t start = soundStartFrame + sound->FirstIndex() * pieceFrames;
        if (!sound->Take(soundScratch)) return;
        clock->Push(start, AudioClip::FromSamples(std::move(soundScratch), rate, 2, "video sound"));
        // A moved-from vector has unspecified contents, so it is emptied before the next Take.
        soundScratch = {};
    }
}

void VideoPlayer::CheckEnd(double now) {
    if (buffering || !pictures->Drained() || (sound && !sound->Drained())) return;
    if (auto failure = pictures->Failure()) return Fail(*failure);
    // A paused player keeps its place; the end is reached only once it plays again.
    if (!wantsToPlay) return;
    if (sound)
        if (auto failure = sound->Failure())
            Log::Warning("The sound of the video '{}' broke off: {}", url, *failure);

    // Fifty pictures at 25 a second from 10 s end at 12 s. The integer division leaves out an
    // incomplete last picture.
    double pictureEnd =
        decodersStart +
        double(pictures->ElementsRead() / (std::int64_t(size.width) * size.height * 4)) * FrameSeconds();
    double soundEnd = 0;
    if (sound) {
        int rate = AudioSystem::Current().GetMixer().SampleRate();
        soundEnd = double(soundStartFrame + sound->ElementsRead() / 2) / rate;
    }
    // The later of the two, so that neither a longer sound nor a longer picture is cut off.
    double end = std::max(pictureEnd, soundEnd);
    if (now < end) return;

    // The state is settled before the notice, which may well start, stop or move the player itself.
    if (looping) {
        // `wantsToPlay` stays set, so Update runs the clock again when the new decoders have data.
        standing = 0;
        StartDecoders(0);
    } else {
        StopDecoders();
        standing = Length() > 0 ? std::min(end, Length()) : end;
        wantsToPlay = false;
        atEnd = true;
    }
    Contain("a video's end notice", [&] {
        if (onEnd) onEnd();
    });
}

// The message is taken by value, as StopDecoders destroys the pipe it may come from. `info` is
// kept, so a later Play can restart the decoders without a new probe.
void VideoPlayer::Fail(std::string message) {
    Log::Warning("Cannot play the video '{}': {}", url, message);
    StopDecoders();
    wantsToPlay = false;
    paused = false;
    playWhenPrepared = false;
    Contain("a video's error notice", [&] {
        if (onError) onError(message);
    });
}

// A running probe goes on, but its result no longer starts playback.
void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    StopDecoders();
    probe.reset();
}

void VideoPlayer::OnApplicationPause(bool appPaused) {
    // The clock counts mix frames, which a real device goes on pulling in the background: it stands still
    // meanwhile, as everything does.
    if (appPaused) {
        // Only a running clock is marked as held, so a player the user paused stays paused on
        // return.
        if (clock && clock->Running()) {
            standing = clock->Time();
            clock->Hold();
            heldForApp = true;
        }
        return;
    }
    if (!heldForApp) return;
    heldForApp = false;
    if (wantsToPlay && !buffering && clock) clock->Run(standing);
}

}  // namespace Quenvar
