/*
 * Drives at most one mixer voice for a clip and keeps the settings that outlast it. Setters store
 * their value first and pass it on only when `Live` finds a voice, so they work in any state;
 * `Play` hands the stored values to a new voice. A time set beforehand is used up by the next
 * `Play`.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

namespace Quenvar {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(AudioClip clip) {
    if (clip == this->clip) return;
    Stop();
    this->clip = std::move(clip);
}

std::optional<Mixer::Voice> AudioSource::Live() const {
    // A voice can end by itself in the mixer while its handle stays here, so the handle alone does
    // not prove that it exists.
    if (voice && mixer->Exists(*voice)) return voice;
    return std::nullopt;
}

void AudioSource::Play() {
    if (!clip) return;
    // Cleared before any of the returns below, so a set time counts for one `Play` only, including
    // one that merely resumes.
    bool timeWasSet = std::exchange(timeSet, false);
    if (auto live = Live()) {
        if (mixer->IsPaused(*live)) {
            mixer->Resume(*live);
            return;
        }
        // Already playing from the time just set; otherwise playing again starts over.
        if (timeWasSet) return;
        mixer->Stop(*live);
    }
    Mixer::Options options;
    options.time = timeWasSet ? startTime : 0.0;
    options.volume = Gain();
    options.pitch = pitch;
    options.loop = loop;
    voice = mixer->Play(clip, options);
    // The callback is stored here and given to each new voice, so setting it once covers later
    // plays too.
    if (voice && onEnd) mixer->OnEnd(*voice, onEnd);
}

void AudioSource::Pause() {
    if (auto live = Live()) mixer->Pause(*live);
}

void AudioSource::UnPause() {
    if (auto live = Live()) mixer->Resume(*live);
}

void AudioSource::Stop() {
    if (auto live = Live()) mixer->Stop(*live);
    voice.reset();
    timeSet = false;
}

bool AudioSource::IsPlaying() const {
    auto live = Live();
    return live && mixer->IsPlaying(*live);
}

void AudioSource::SetPitch(float pitch) {
    this->pitch = std::clamp(pitch, 0.0f, Mixer::MaxPitch);
    if (auto live = Live()) mixer->SetPitch(*live, this->pitch);
}

void AudioSource::SetVolume(float volume) {
    this->volume = std::clamp(volume, 0.0f, 1.0f);
    // Muting works through the gain: a volume of 0.7 set while muted sends 0 to the mixer, and
    // unmuting then sends 0.7.
    if (auto live = Live()) mixer->SetVolume(*live, Gain());
}

void AudioSource::SetLoop(bool loop) {
    this->loop = loop;
    if (auto live = Live()) mixer->SetLoop(*live, loop);
}

void AudioSource::SetMute(bool mute) {
    this->mute = mute;
    if (auto live = Live()) mixer->SetVolume(*live, Gain());
}

void AudioSource::SetTime(double seconds) {
    startTime = std::clamp(seconds, 0.0, clip.Length());
    timeSet = true;
    if (auto live = Live()) mixer->SetTime(*live, startTime);
}

double AudioSource::Time() const {
    if (auto live = Live()) return mixer->Time(*live);
    return timeSet ? startTime : 0.0;
}

void AudioSource::OnEnd(std::function<void()> callback) {
    onEnd = std::move(callback);
    if (auto live = Live()) mixer->OnEnd(*live, onEnd);
}

}  // namespace Quenvar
