/*
 * Tests GameAudioMgr on real decoded tones: effects that play from a source per name, and music
 * that shares one object and fades in by a timer. The fixture writes two effects and two song
 * packages to disk and registers the songs as background music, after which MakeAudioOn treats
 * those names as music. Fades advance only as Frames runs the engine, so tests check the volume at
 * chosen frames and watch the fade's timer through TimerHelper.
 */
#include "core/services/GameAudioMgr.h"

#include "core/services/PreserveSetting.h"
#include "core/services/ServicesFixture.h"
#include "core/services/TimerHelper.h"
#include "engine/audio/TestTones.h"

namespace Quenvar::Music {
namespace {

/// Made before the engine and ended after it, as the game's mixer outlives every scene.
struct MixerFirst {
    Mixer mixer{48000, Mixer::Decoding::OnCaller};
};

// The order of the bases matters: MixerFirst is constructed before ServicesFixture and destroyed
// after it.
class AudioMgr : public MixerFirst, public ServicesFixture {
protected:
    AudioMgr() {
        std::filesystem::create_directories(Resources() / "Sounds");
        for (std::string_view sound : {"button_click", "claim"})
            std::filesystem::copy_file(TestTones::Get().Ogg(),
                                       Resources() / "Sounds" / (std::string(sound) + ".ogg"));
        // One song is stereo and the other mono, so the channel count of the playing clip tells
        // which song it is.
        WritePackage(BuiltIn() / "levels/7", {{"7.ogg", Read(TestTones::Get().Ogg())}});
        WritePackage(BuiltIn() / "levels/8", {{"8.ogg", Read(TestTones::Get().MonoOgg())}});
        audio.AddBackgoundMusic("levels/7");
        audio.AddBackgoundMusic("levels/8");
    }
    GameAudioMgr audio{resources, mixer};

    float MusicVolume() { return audio.MusicSource()->Source().Volume(); }
};

TEST_F(AudioMgr, AnEffectPlaysAtTheSettingsVolumeOnlyWhileItsRootShows) {
    PreserveSetting& setting = PreserveSetting::GetInstance();
    setting.SetGameMusicVolumeClick(0);
    audio.MakeAudioOn("Sounds/button_click");
    auto click = audio.EffectSource("Sounds/button_click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->Object().Parent(), audio.AudioSourceRoot());
    EXPECT_TRUE(click->IsPlaying());
    // A volume of 0 does not keep the effect from playing; it runs silently.
    EXPECT_EQ(click->Source().Volume(), 0);
    setting.SetGameMusicVolumeClick(1);
    audio.MakeAudioOn("Sounds/button_click");
    EXPECT_EQ(click->Source().Volume(), 1) << "the setting is read at every play";

    audio.EnableAudio(false);
    EXPECT_FALSE(click->IsPlaying());
    audio.MakeAudioOn("Sounds/claim");
    ASSERT_TRUE(audio.EffectSource("Sounds/claim")) << "the source is made all the same";
    EXPECT_FALSE(audio.EffectSource("Sounds/claim")->IsPlaying());

    // These names leave no source behind at all, unlike "claim" above, which gets one that stays
    // silent while effects are off.
    for (std::string_view ignored : {"", "Sounds/unregistered", "Sounds/foul"}) {
        audio.MakeAudioOn(ignored);
        EXPECT_FALSE(audio.EffectSource(ignored)) << ignored;
    }
}

TEST_F(AudioMgr, TheListenerPausesOnlyWhenEffectsAndMusicAreBothOff) {
    // Effects on, music on, and whether the listener should then be paused.
    const std::tuple<bool, bool, bool> cases[] = {
        {true, true, false}, {false, true, false}, {true, false, false}, {false, false, true}};
    for (auto [effects, music, paused] : cases) {
        audio.EnableAudio(effects);
        audio.EnableMusic(music);
        EXPECT_EQ(mixer.ListenerPaused(), paused) << effects << music;
    }
}

TEST_F(AudioMgr, MusicFadesInOnItsSongClipToHalfVolumeInTenSteps) {
    audio.MakeAudioOn("levels/7");
    ASSERT_TRUE(audio.MusicObject());
    EXPECT_EQ(audio.MusicObject()->Name(), "levels/7");
    EXPECT_EQ(audio.MusicObject()->Parent(), audio.MusicSourceRoot());
    EXPECT_EQ(audio.CurMusic(), "levels/7");
    // The object and its name are there at once, but the volume stays at 0 until the fade's timer
    // first fires.
    EXPECT_EQ(MusicVolume(), 0);

    Frames(1);  // The first step comes 0.01 s in: the clip plays at once.
    EXPECT_TRUE(audio.MusicSource()->IsPlaying());
    EXPECT_TRUE(audio.MusicSource()->Source().Loop());
    EXPECT_EQ(audio.MusicSource()->Source().Clip().Channels(), 2);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.05f);
    // Each step adds 0.05 and they come about a quarter of a second apart. After 16 frames, or
    // 0.27 s, two have been made.
    Frames(15);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.10f);
    Frames(120);  // 2.27 s: the tenth step.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    int timer = audio.FadeTimer();
    // The tenth step reaches the full volume but leaves the timer running; its next firing ends it
    // without raising the volume.
    EXPECT_TRUE(TimerHelper::IsLive(timer));
    Frames(15);
    EXPECT_FALSE(TimerHelper::IsLive(timer)) << "the step after the last ends the fade";
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);

    // The name is empty here and the music is what stops. The last argument pauses when true and
    // resumes when false.
    audio.MakeAudioPause(true, "", true);
    EXPECT_FALSE(audio.MusicSource()->IsPlaying());
    audio.MakeAudioPause(true, "", false);
    EXPECT_TRUE(audio.MusicSource()->IsPlaying());
    // Music hidden and shown again starts over.
    audio.EnableMusic(false);
    EXPECT_FALSE(audio.MusicSource()->IsPlaying());
    audio.EnableMusic(true);
    EXPECT_TRUE(audio.MusicSource()->IsPlaying());
}

TEST_F(AudioMgr, ANewMusicStopsTheRunningFadeAndTakesTheObjectOver) {
    audio.MakeAudioOn("levels/7");
    // One second in, the fade has made some of its steps and its timer is still running.
    Frames(60);
    int first = audio.FadeTimer();
    audio.MakeAudioOn("levels/8");
    EXPECT_FALSE(TimerHelper::IsLive(first));
    EXPECT_EQ(audio.MusicObject()->Name(), "levels/8");
    EXPECT_EQ(audio.LastMusic(), "levels/7");
    // The object is renamed and used again, so there is never a second music object beside it.
    EXPECT_EQ(audio.MusicSourceRoot()->ChildCount(), 1u);
    Frames(1);
    EXPECT_EQ(audio.MusicSource()->Source().Clip().Channels(), 1);
    // The volume starts again from 0. A leftover timer from the first fade would add steps of its
    // own and make it louder than one step.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.05f) << "only the new fade raises the volume";
    Frames(150);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    // 151 frames, or 2.52 s, take the new fade past its tenth step and the firing that ends it.
    EXPECT_EQ(TimerHelper::LiveCount(), 0u);
}

TEST_F(AudioMgr, ClearingEndsEverySoundAndAFadeWithNothingLeftToFade) {
    audio.MakeAudioOn("Sounds/button_click");
    audio.MakeAudioOn("levels/7");
    // Lets the fade make its first step, so that its timer is in progress when everything is
    // cleared.
    Frames(1);
    auto click = audio.EffectSource("Sounds/button_click");
    audio.ClearAllAudio();
    // The source was destroyed and not merely stopped, so the reference held by the test is empty
    // too.
    EXPECT_FALSE(click);
    EXPECT_FALSE(audio.EffectSource("Sounds/button_click"));
    EXPECT_FALSE(audio.MusicObject());
    EXPECT_EQ(audio.GetAudioCurVolume("levels/7"), 0);
    // A third of a second is enough for the fade's next firing. By then its timer must be gone,
    // and it must not have brought the music object back.
    Frames(20);
    EXPECT_EQ(TimerHelper::LiveCount(), 0u);
    EXPECT_FALSE(audio.MusicObject());

    audio.MakeAudioOn("Sounds/button_click");
    EXPECT_TRUE(audio.EffectSource("Sounds/button_click")) << "a cleared effect gets a new source";
}

}  // namespace
}  // namespace Quenvar::Music
