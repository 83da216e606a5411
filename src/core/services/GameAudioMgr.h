#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

class GameResourceMgr;

/// The game's short effect sounds and its one background music at a time, on sources that hang under the
/// kept listener object "SoundListener": effects under "AudioSourceRoot", the music under "MusicSourceRoot".
/// Hiding a root silences its group. The play screen plays its song on a source of its own.
///
/// Music fades in: every 0.25 s (the first step 0.01 s after it starts) the volume rises by 0.05 until it
/// reaches the music's registered volume; the first step asks for the song's clip, which plays when it
/// arrives. Main thread only.
class GameAudioMgr : public Tracked {
public:
    /// How one sound is registered.
    struct AudioInfo {
        std::string res;
        /// From the built-in resources (true), or a song package through the resource manager (false).
        bool resourcesLoad = false;
        bool loop = false;
        /// 0 to 1.
        float volume = 1;

        explicit AudioInfo(std::string res) : res(std::move(res)) {}
        AudioInfo(std::string res, bool resourcesLoad, bool loop, float volume)
            : res(std::move(res)), resourcesLoad(resourcesLoad), loop(loop), volume(volume) {}
    };

    /// The effect sounds, all from the built-in resources, in the order they are registered.
    static constexpr std::array<std::string_view, 16> EffectSounds = {
        "Sounds/button_click", "Sounds/buy_success",  "Sounds/claim",     "Sounds/clock",
        "Sounds/foul",         "Sounds/get_star1",    "Sounds/get_star2", "Sounds/gold_impact",
        "Sounds/level_up",     "Sounds/play",         "Sounds/spin",      "Sounds/unlock",
        "Sounds/win",          "Sounds/result_popup", "Sounds/buy_fail",  "Sounds/makelevel_fail"};
    static constexpr float MusicVolume = 0.5f;
    static constexpr float FadeStepSeconds = 0.25f;

    /// Builds the kept listener and its two roots on `mixer`, and registers the effect sounds.
    GameAudioMgr(GameResourceMgr& resources, Mixer& mixer);
    GameAudioMgr(const GameAudioMgr&) = delete;
    /// Stops the fade's timer.
    ~GameAudioMgr() override;

    /// Registers `path` (a song package) as background music, looping at half volume, unless it already is.
    void AddBackgoundMusic(std::string_view path);

    /// Plays a registered effect from its start, at the effect-sound setting's volume; or makes registered
    /// music the current music and fades it in. An empty or unregistered path does nothing.
    void MakeAudioOn(std::string_view audioPath) { PlaySound(audioPath); }
    void PlaySound(std::string_view path);
    /// With `isBackground`, ends the music; otherwise removes the sources of the listed effects.
    void MakeAudioOff(bool isBackground, const std::vector<std::string>& audioCloseList = {}) {
        CloseSound(isBackground, audioCloseList);
    }
    void CloseSound(bool isBackground, const std::vector<std::string>& audioCloseList);
    /// Pauses or resumes the music (`isBackground`), or the source of an effect that has one.
    void MakeAudioPause(bool isBackground, std::string_view audioPath, bool isPause) {
        PauseSound(isBackground, audioPath, isPause);
    }
    void PauseSound(bool isBackground, std::string_view audioPath, bool isPause);
    /// The volume of an effect's source, or of the music when the path is the current music's.
    void SetAudioVolume(std::string_view audioPath, float volume) { SetVolume(audioPath, volume); }
    void SetVolume(std::string_view audioPath, float volume);
    /// Removes every effect source and ends the music: on every screen switch.
    void ClearAllAudio() { ClearSound(); }
    void ClearSound();

    /// Shows or hides the effects' root, then `CheckMute`.
    void EnableAudio(bool enable);
    /// Shows or hides the music's root, then `CheckMute`.
    void EnableMusic(bool enable);
    /// Pauses the listener, and so every sound of the game, exactly when effects and music are both off.
    void CheckMute();

    /// The volume of the effect's source; else of the music, whatever the path; 0 when neither exists.
    float GetAudioCurVolume(std::string_view path) const;
    /// The registered volume of an effect or music; 1 when the path is not registered.
    float GetAudioVolume(std::string_view path) const;

    /// Starts the current music's fade from silence, in place of any fade still running.
    void StartMusicFade();
    /// One step of the fade of a song package's music.
    void MusicFadeIn();
    /// One step of the fade of music from a local file.
    void MusicFadeInYoutube();
    void EndMusicFade();

    const std::string& CurMusic() const { return curMusic; }
    const std::string& LastMusic() const { return lastMusic; }
    float FadeIn() const { return fadeIn; }
    int FadeTimer() const { return timerID; }

    Ref<SceneObject> ListenerObject() const { return listenerGO; }
    Ref<SceneObject> AudioSourceRoot() const { return audioRootObj; }
    Ref<SceneObject> MusicSourceRoot() const { return musicRootObj; }
    /// The music's object, named after the current music; null when there is none.
    Ref<SceneObject> MusicObject() const { return musicObj; }
    Ref<AudioSourceComponent> MusicSource() const;
    /// The source of an effect that has played since the last clear.
    Ref<AudioSourceComponent> EffectSource(std::string_view path) const;

private:
    void PlayEffect(const AudioInfo& info);
    void MakeMusicCurrent(const AudioInfo& info);
    void FadeStep(bool fromFile);
    void OnMusicClip(const std::string& path, std::optional<AudioClip> clip, bool fromFile);
    void CloseMusic();

    GameResourceMgr& resources;
    Mixer& mixer;
    Ref<SceneObject> listenerGO;
    std::map<std::string, AudioInfo, std::less<>> audioClipResDic;
    std::map<std::string, Ref<SceneObject>, std::less<>> audioObjDic;
    Ref<SceneObject> audioRootObj;
    std::map<std::string, AudioInfo, std::less<>> musicClipResDic;
    Ref<SceneObject> musicRootObj;
    Ref<SceneObject> musicObj;
    float fadeIn = 0;
    /// The music's volume when the last fade began.
    float fadeOut = 1;
    float fadeRate = 0.05f;
    std::string curMusic;
    std::string lastMusic;
    /// Effects that a clear spares.
    std::vector<std::string> donotClear;
    int timerID = 0;
};

}  // namespace Quenvar::Music
