#include "engine/video/ChunkedSound.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"

namespace Quenvar {
namespace {

/// How long before its time a piece's voice is made, for the mixer to decode its start: far more than a
/// streaming thread's wake-up takes, and less than a piece, so that few voices are held.
constexpr double PrepareAhead = 0.25;

}  // namespace

ChunkedSound::ChunkedSound(AudioSystem& audio)
    : audio(audio), mixer(audio.GetMixer()), rate(audio.GetMixer().SampleRate()) {}

ChunkedSound::~ChunkedSound() {
    StopVoices();
}

void ChunkedSound::Push(std::int64_t frame, AudioClip clip) {
    if (!clip || clip.Frames() <= 0) return;
    pieces.push_back({frame, std::move(clip), std::nullopt});
}

std::optional<std::int64_t> ChunkedSound::BufferedEnd() const {
    if (pieces.empty()) return std::nullopt;
    return pieces.back().frame + pieces.back().clip.Frames();
}

bool ChunkedSound::OnDevice() const {
    return audio.Clock().MixFrameAt(audio.Clock().Now()).has_value();
}

std::int64_t ChunkedSound::MixFrameNow() const {
    // What the host set as this frame's command frame; with no device, commands act at the next mix.
    return audio.Clock().MixFrameAt(audio.Clock().Now()).value_or(mixer.RenderedFrames());
}

void ChunkedSound::Run(double seconds) {
    StopVoices();
    running = true;
    anchorSeconds = std::max(0.0, seconds);
    anchorFrame = std::llround(anchorSeconds * rate);
    anchorMixFrame = MixFrameNow();
    anchorOnDevice = OnDevice();
}

void ChunkedSound::Hold() {
    if (!running) return;
    heldSeconds = Time();
    running = false;
    StopVoices();
}

void ChunkedSound::Clear() {
    Hold();
    pieces.clear();
}

double ChunkedSound::Time() const {
    if (!running) return heldSeconds;
    return anchorSeconds + double(MixFrameNow() - anchorMixFrame) / rate;
}

void ChunkedSound::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    for (auto& piece : pieces)
        if (piece.voice) mixer.SetVolume(*piece.voice, volume);
}

void ChunkedSound::Schedule() {
    if (!running) return;
    // The device came or went (a pause, a device lost): its mix frames count from elsewhere, so the
    // clock takes them up afresh from where it stands.
    if (OnDevice() != anchorOnDevice) {
        double now = Time();
        Hold();
        Run(now);
    }
    std::int64_t now = MixFrameNow();
    auto mixFrameOf = [&](std::int64_t frame) { return anchorMixFrame + (frame - anchorFrame); };
    while (!pieces.empty() && mixFrameOf(pieces.front().frame + pieces.front().clip.Frames()) <= now)
        pieces.pop_front();

    auto lead = std::llround(0.5 * double(Time::UnscaledDelta()) * rate);
    auto ahead = std::llround(PrepareAhead * rate);
    for (auto& piece : pieces) {
        // The piece that holds the point the clock started from plays from there.
        bool holdsAnchor = piece.frame < anchorFrame;
        std::int64_t at = holdsAnchor ? anchorMixFrame : mixFrameOf(piece.frame);
        if (at > now + ahead) break;
        if (!piece.voice) {
            Mixer::Options options;
            options.time = holdsAnchor ? double(anchorFrame - piece.frame) / rate : 0;
            options.volume = volume;
            options.paused = true;
            piece.voice = mixer.Play(piece.clip, options);
            piece.started = false;
            if (!piece.voice) break;
        }
        if (!piece.started && at <= now + lead) Resume(piece, at);
    }
}

void ChunkedSound::Resume(Piece& piece, std::int64_t at) {
    mixer.SetCommandFrame(at);
    mixer.Resume(*piece.voice);
    piece.started = true;
    // Back to what the host set for this frame, for every other command.
    mixer.SetCommandFrame(audio.Clock().MixFrameAt(audio.Clock().Now()));
}

void ChunkedSound::StopVoices() {
    for (auto& piece : pieces)
        if (piece.voice) {
            mixer.Stop(*piece.voice);
            piece.voice.reset();
            piece.started = false;
        }
}

}  // namespace Quenvar
