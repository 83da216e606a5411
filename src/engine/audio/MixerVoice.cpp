#include "engine/audio/MixerVoice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/Log.h"

namespace Quenvar {
namespace {

// A third of a second at 48 kHz: the decoding side keeps half of it filled, so that a seek always finds
// room for its new start while the old sound is still in the ring.
constexpr std::int64_t RingFrames = 1 << 14;
constexpr std::int64_t RingMask = RingFrames - 1;
constexpr std::int64_t FillTarget = RingFrames / 2;
constexpr std::int64_t DecodeBlock = 1024;
// Room for the wraps of a short looping effect, whose every pass through the ring adds one.
constexpr std::size_t MarkerCount = 512;
// A volume change ramps over this many frames (about 1.5 ms), so that it does not click.
constexpr float GainRampStep = 1.0f / 64;
constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();
// A voice that starts at most this late (its command reached the mix after its frame, or its first sound
// was not decoded yet) still begins with its first sample: the clock keeps engine time this close to the
// device, and the attack of a sound matters more than so little time. Later than this it skips ahead, to
// be in step with the time it was started at.
constexpr double LateWithoutSkip = 0.005;

/// Whether epoch `a` was started after `b`. Epochs count up and may wrap around.
bool Later(std::uint32_t a, std::uint32_t b) {
    return std::int32_t(a - b) > 0;
}

/// Catmull-Rom through four points: exact at `t` = 0, smooth through the others.
float Interpolate(float x0, float x1, float x2, float x3, float t) {
    return x1 +
           0.5f * t * ((x2 - x0) + t * ((2 * x0 - 5 * x1 + 4 * x2 - x3) + t * (3 * (x1 - x2) + x3 - x0)));
}

}  // namespace

MixerVoice::MixerVoice(int deviceRate)
    : deviceRate(deviceRate),
      lateWithoutSkip(std::llround(LateWithoutSkip * deviceRate)),
      ring(std::make_unique_for_overwrite<float[]>(std::size_t(RingFrames * 2))),
      markers(MarkerCount) {}

// ---- Decoding side ----

void MixerVoice::Fill(const Request& request) {
    if (request.epoch != fillEpoch) {
        if (!request.active) {
            fillEpoch = request.epoch;
            fillIdle = true;
            if (!request.clip) decoder.reset();
            return;
        }
        // A start and, if the clip does not decode, its end at once.
        if (markers.Free() < 2) return;
        if (!decoder || !(decoder->Clip() == request.clip)) decoder = AudioDecoder::Open(request.clip);
        fillPosition = std::clamp<std::int64_t>(request.startFrame, 0, request.clip.Frames());
        fillBroken = !decoder || !decoder->Seek(fillPosition);
        markers.Push({Marker::Start, request.epoch, fillIndex, fillPosition});
        fillEpoch = request.epoch;
        fillIdle = false;
        fillEnded = false;
        segmentStart = fillIndex;
        if (fillBroken) {
            Log::Warning("The clip '{}' stopped decoding", request.clip.Name());
            markers.Push({Marker::End, fillEpoch, fillIndex, 0});
            fillEnded = true;
        }
    }
    if (fillIdle || fillBroken) return;

    bool looping = loop.load(std::memory_order_relaxed);
    if (fillEnded) {
        // Loop was turned on after the end was decoded: go on from the start, right behind the end.
        if (!looping || !markers.Push({Marker::Wrap, fillEpoch, fillIndex, 0})) return;
        decoder->Seek(0);
        fillPosition = 0;
        fillEnded = false;
    }

    int channels = decoder->Channels();
    std::int64_t frames = decoder->Frames();
    scratch.resize(std::size_t(DecodeBlock * channels));
    while (true) {
        std::int64_t consumed = read.load(std::memory_order_acquire);
        std::int64_t room = std::min(RingFrames - (fillIndex - consumed),
                                     FillTarget - (fillIndex - std::max(consumed, segmentStart)));
        if (room <= 0) return;
        if (fillPosition >= frames) {
            looping = loop.load(std::memory_order_relaxed) && frames > 0;
            if (!markers.Push({looping ? Marker::Wrap : Marker::End, fillEpoch, fillIndex, 0})) return;
            if (!looping) {
                fillEnded = true;
                return;
            }
            decoder->Seek(0);
            fillPosition = 0;
            continue;
        }
        std::int64_t count = std::min({room, DecodeBlock, frames - fillPosition});
        count = decoder->Read(std::span(scratch).first(std::size_t(count * channels)));
        if (count <= 0) {
            fillPosition = frames;
            continue;
        }
        const float* source = scratch.data();
        for (std::int64_t i = 0; i < count; ++i, source += channels) {
            float* target = &ring[std::size_t(((fillIndex + i) & RingMask) * 2)];
            target[0] = source[0];
            target[1] = source[channels > 1 ? 1 : 0];
        }
        fillIndex += count;
        fillPosition += count;
        written.store(fillIndex, std::memory_order_release);
    }
}

// ---- Mix side ----

void MixerVoice::Start(std::uint32_t epoch, double position, int clipRate, bool playing,
                       std::int64_t lateFrames) {
    this->epoch = epoch;
    this->clipRate = clipRate;
    SetPitch(pitch);
    state = playing ? State::Playing : State::Paused;
    awaiting = true;
    moved = false;
    frame = std::int64_t(std::floor(position));
    frac = position - double(frame);
    owed = playing ? lateFrames : 0;
    previous[0] = previous[1] = 0;
    gain = targetGain;
}

void MixerVoice::SetPlaying(bool playing, std::int64_t lateFrames) {
    if (state != State::Playing && state != State::Paused) return;
    if (playing && state == State::Paused) {
        if (awaiting)
            owed = lateFrames;
        else if (lateFrames > lateWithoutSkip)
            frac += double(lateFrames) * step;
    }
    state = playing ? State::Playing : State::Paused;
}

void MixerVoice::Stop() {
    state = State::Idle;
}

void MixerVoice::SetPitch(float pitch) {
    this->pitch = pitch;
    step = clipRate > 0 ? double(pitch) * clipRate / deviceRate : 0.0;
}

bool MixerVoice::FindStart() {
    while (const Marker* marker = markers.Peek()) {
        if (marker->kind == Marker::Start && marker->epoch == epoch) {
            readIndex = marker->index;
            frame = marker->position;
            markers.Pop();
            read.store(readIndex, std::memory_order_release);
            awaiting = false;
            Reload();
            return true;
        }
        // A later start: this one was overtaken before it was decoded, and its own command follows.
        if (marker->kind == Marker::Start && Later(marker->epoch, epoch)) return false;
        markers.Pop();
    }
    return false;
}

void MixerVoice::Reload() {
    writtenSeen = written.load(std::memory_order_acquire);
    const Marker* marker = markers.Peek();
    nextMarker = marker ? marker->index : Never;
    // Interpolation looks two frames ahead; past an end (or a wrap that will not be taken) it sees silence.
    bool goesOn = marker && marker->kind == Marker::Wrap && loop.load(std::memory_order_relaxed);
    boundary = marker && !goesOn ? marker->index : Never;
}

MixerVoice::Step MixerVoice::AtMarkers() {
    while (readIndex >= nextMarker) {
        const Marker* marker = markers.Peek();
        if (!marker) {
            Reload();
            continue;
        }
        bool looping = loop.load(std::memory_order_relaxed);
        switch (marker->kind) {
            case Marker::Start: return Step::Starved;  // the next start's sound: not ours until its command
            case Marker::Wrap:
                if (!looping) return Step::Ended;
                frame = 0;
                break;
            case Marker::End: {
                if (!looping) return Step::Ended;
                const Marker* next = markers.Peek(1);
                if (!next || next->kind != Marker::Wrap || next->index != readIndex) return Step::Starved;
                break;
            }
        }
        markers.Pop();
        Reload();
    }
    return Step::Ok;
}

bool MixerVoice::Fetch(int ahead, float* out) {
    std::int64_t index = readIndex + ahead;
    if (index >= writtenSeen) Reload();
    if (ahead > 0 && index >= boundary) {
        out[0] = out[1] = 0;
        return true;
    }
    if (index >= writtenSeen) return false;
    const float* source = &ring[std::size_t((index & RingMask) * 2)];
    out[0] = source[0];
    out[1] = source[1];
    return true;
}

void MixerVoice::Mix(float* out, int frames) {
    if (state != State::Playing || frames <= 0) return;
    if (awaiting) {
        if (!FindStart()) {
            owed += frames;
            return;
        }
        if (owed > lateWithoutSkip) frac += double(owed) * step;
        owed = 0;
    }
    moved = true;
    for (int k = 0; k < frames; ++k) {
        float x1[2], x2[2], x3[2];
        Step result = Step::Ok;
        while (result == Step::Ok) {
            if (readIndex >= nextMarker && (result = AtMarkers()) != Step::Ok) break;
            if (frac < 1.0) break;
            if (!Fetch(0, previous)) {
                result = Step::Starved;
                break;
            }
            ++readIndex;
            ++frame;
            frac -= 1.0;
        }
        if (result == Step::Ok && !(Fetch(0, x1) && Fetch(1, x2) && Fetch(2, x3))) result = Step::Starved;
        if (result == Step::Ended) {
            state = State::Ended;
            frac = 0;
            break;
        }
        if (result == Step::Starved) {
            frac += step * (frames - k);
            break;
        }
        float t = float(frac);
        out[2 * k] += gain * Interpolate(previous[0], x1[0], x2[0], x3[0], t);
        out[2 * k + 1] += gain * Interpolate(previous[1], x1[1], x2[1], x3[1], t);
        frac += step;
        if (gain != targetGain) gain += std::clamp(targetGain - gain, -GainRampStep, GainRampStep);
    }
    read.store(readIndex, std::memory_order_release);
}

void MixerVoice::Publish() {
    // A sequence lock without fences: each field's release store carries the odd count before it, so a
    // reader that sees any new field also sees the count move, and tries again.
    std::uint32_t count = sequence.load(std::memory_order_relaxed);
    sequence.store(count + 1, std::memory_order_relaxed);
    seenEpoch.store(epoch, std::memory_order_release);
    seenState.store(state, std::memory_order_release);
    seenPosition.store(double(frame) + frac, std::memory_order_release);
    seenMoved.store(moved, std::memory_order_release);
    sequence.store(count + 2, std::memory_order_release);
}

// ---- Main thread ----

MixerVoice::Observation MixerVoice::Observe() const {
    while (true) {
        std::uint32_t before = sequence.load(std::memory_order_acquire);
        Observation seen{seenEpoch.load(std::memory_order_acquire), seenState.load(std::memory_order_acquire),
                         seenPosition.load(std::memory_order_acquire),
                         seenMoved.load(std::memory_order_acquire)};
        if ((before & 1) == 0 && sequence.load(std::memory_order_relaxed) == before) return seen;
        std::this_thread::yield();
    }
}

}  // namespace Quenvar
