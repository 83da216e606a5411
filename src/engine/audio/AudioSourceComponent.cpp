#include "engine/audio/AudioSourceComponent.h"

namespace Quenvar {

void AudioSourceComponent::Play() {
    if (IsLive()) source.Play();
}

void AudioSourceComponent::OnEnable() {
    if (playOnEnable && source.Clip()) source.Play();
}

void AudioSourceComponent::OnDisable() {
    source.Stop();
}

void AudioSourceComponent::OnDestroy() {
    // Now, not when the memory goes at the end of the frame: a destroyed object is silent at once.
    source.Stop();
}

}  // namespace Quenvar
