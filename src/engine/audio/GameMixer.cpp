#include "engine/audio/GameMixer.h"

#include "engine/Engine.h"
#include "engine/Shared.h"

namespace Quenvar::GameMixer {
namespace {

constexpr int SampleRate = 48000;

struct Holder {
    // A headless host decodes on the frame's own thread, so that what it mixes is the same on every run.
    Mixer mixer{SampleRate, Engine::IsRunning() && Engine::CurrentHost().IsHeadless()
                                ? Mixer::Decoding::OnCaller
                                : Mixer::Decoding::OnThread};
    Holder() {
        Engine::AddSystem(Engine::Stage::EndOfFrame, [] {
            if (SharedExists<Holder>()) Shared<Holder>().mixer.Update();
        });
    }
};

}  // namespace

Mixer& Current() {
    return Shared<Holder>().mixer;
}

}  // namespace Quenvar::GameMixer
