#include "PlayFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VirtualAudioDevice.h"

namespace Quenvar::Music {
namespace {

class Sync : public PlayFixture {
protected:
    /// How far the camera stands from the song as the mixer has played it.
    double Lag() { return Play().CameraSongTime() - Scene().Audio()->Time(); }

    /// The largest lag over `seconds` of frames of `frame` seconds.
    double WorstLag(double seconds, double frame = HeadlessHost::FrameSeconds) {
        double worst = 0;
        for (double t = 0; t < seconds; t += frame) {
            host.Stall(frame);
            worst = std::max(worst, std::abs(Lag()));
        }
        return worst;
    }
};

TEST_F(Sync, TheCameraKeepsToTheHeardSongThroughStallsPausesAndUnevenFrames) {
    // One note, late, so that nothing ends the run meanwhile.
    Enter(LevelOf({28}), Tone(30));
    Start();
    auto* device = dynamic_cast<VirtualAudioDevice*>(host.Audio());
    ASSERT_NE(device, nullptr);
    struct Case {
        const char* what;
        std::function<void()> disturb;
    };
    const Case cases[] = {
        {"the start", [] {}},
        {"a stall", [&] { host.Stall(0.5); }},
        {"a pause",
         [&] {
             host.SendPause();
             host.Step(30);
             host.SendResume();
             host.Step();
         }},
        {"frames of 1/30 s", [&] { WorstLag(1, 1.0 / 30); }},
        {"frames of 1/144 s", [&] { WorstLag(1, 1.0 / 144); }},
        {"a device that runs fast", [&] { device->SetDrift(0.003); }},
        {"a device held up",
         [&] {
             device->SetDrift(0);
             device->Stall(0.2);
         }},
    };
    for (const Case& test : cases) {
        test.disturb();
        EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Play) << test.what;
        EXPECT_LT(WorstLag(1), 0.010) << "after " << test.what;
    }
    EXPECT_GT(Play().SongTime(), 5);
}

// With sound and music both off the mixer stands every voice still; the run goes on silent, and does not
// wait for a song that will never be heard.
TEST_F(Sync, WithSoundAndMusicOffTheSongGoesOnSilent) {
    Enter(LevelOf({28}), Tone(30));
    AudioSystem::Current().GetMixer().SetListenerPaused(true);
    Start();
    double before = Play().CameraSongTime();
    host.Step(120);
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Play);
    EXPECT_NEAR(Play().CameraSongTime() - before, 2.0, 0.05);
    AudioSystem::Current().GetMixer().SetListenerPaused(false);
}

}  // namespace
}  // namespace Quenvar::Music
