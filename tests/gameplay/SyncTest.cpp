#include <cstdio>
#include <cstring>

#include "PlayFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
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

/// Silence with a click every `every` seconds from `first` on: the song whose clicks are looked for in
/// what the player hears.
AudioClip Clicks(double seconds, double first, double every) {
    constexpr int Rate = 48000;
    constexpr int ClickSamples = 48;
    std::vector<float> samples(std::size_t(seconds * Rate), 0.0f);
    for (double at = first; at < seconds - 0.1; at += every)
        for (int i = 0; i < ClickSamples; ++i) samples[std::size_t(at * Rate) + std::size_t(i)] = 0.8f;
    return AudioClip::FromSamples(std::move(samples), Rate, 1, "clicks");
}

/// The engine times at which the recording `file`, whose first sample was heard at `first`, starts a click.
std::vector<double> ClickTimes(const std::filesystem::path& file, double first) {
    std::vector<double> times;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return times;
    constexpr long HeaderBytes = 58;
    std::fseek(in, HeaderBytes, SEEK_SET);
    std::vector<float> frame(Mixer::Channels);
    bool inClick = false;
    for (std::int64_t index = 0; std::fread(frame.data(), sizeof(float), frame.size(), in) == frame.size();
         ++index) {
        bool loud = std::abs(frame[0]) > 0.3f;
        if (loud && !inClick)
            times.push_back(first + double(index) / AudioSystem::Current().GetMixer().SampleRate());
        inClick = loud;
    }
    std::fclose(in);
    return times;
}

TEST_F(Sync, EachClickOfTheSongIsHeardAsTheCameraReachesItsPlace) {
    // Only the song is heard: each click of it stands at a known song time.
    GamePlayHooks::Current().playEffect = [](std::string_view) {};
    Preferences::Current().SetInt(Constant::RC_ENDLESS_MODE, 1);
    constexpr double Every = 0.25;
    // One note far past the song's end: the passes go round and round with nothing to tap.
    Enter(LevelOf({60}, 0.3f, 0.5f), Clicks(5, 1, Every));
    Start();
    auto recording = storage.Path() / "heard.wav";
    auto first = AudioSystem::Current().StartRecording(recording);
    ASSERT_TRUE(first);
    struct Seen {
        double engine;
        double camera;
        float speed;
        bool playing;
    };
    std::vector<Seen> seen;
    auto frames = [&](double seconds, double frame = HeadlessHost::FrameSeconds) {
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            host.Stall(frame);
            seen.push_back({SongClock::EngineNow(), Play().CameraSongTime(), Play().CurrentVec(),
                            GamePlaySys::currentState == GamePlayState::Play});
        }
    };
    frames(2);
    host.Stall(0.4);  // a stall
    frames(0.5);
    host.SendPause();  // a pause
    host.Step(20);
    host.SendResume();
    frames(1.5, 1.0 / 30);
    // Two more passes, each faster.
    for (int pass = 0; pass < 2; ++pass) {
        float speed = Play().CurrentVec();
        while (Play().CurrentVec() == speed) frames(0.5);
        while (GamePlaySys::currentState != GamePlayState::Play) frames(0.1);
        frames(2);
    }
    ASSERT_FLOAT_EQ(Play().CurrentVec(), 2.0f);
    AudioSystem::Current().GetMixer().StopRecording();
    host.Step(3);

    int checked = 0, byPass[3] = {};
    for (double heard : ClickTimes(recording, *first)) {
        // The camera at that moment, between the frames on either side, within one pass of play.
        auto after = std::lower_bound(seen.begin(), seen.end(), heard,
                                      [](const Seen& a, double t) { return a.engine < t; });
        if (after == seen.begin() || after == seen.end()) continue;
        auto before = after - 1;
        if (!before->playing || !after->playing || after->camera < before->camera) continue;
        double at = (heard - before->engine) / (after->engine - before->engine);
        double camera = before->camera + at * (after->camera - before->camera);
        // Each click is at a whole number of steps into the song.
        double click = std::round(camera / Every) * Every;
        EXPECT_LT(std::abs(camera - click) / before->speed, 0.010)
            << "the click at " << click << " s of the song, at speed " << before->speed;
        ++checked;
        ++byPass[before->speed < 1.25f ? 0 : before->speed < 1.75f ? 1 : 2];
    }
    EXPECT_GT(byPass[0], 12) << "clicks heard in the first pass";
    EXPECT_GT(byPass[1], 4) << "clicks heard in the second pass";
    EXPECT_GT(byPass[2], 4) << "clicks heard in the third pass";
    EXPECT_GT(checked, 24);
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
