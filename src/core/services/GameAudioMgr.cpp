/*
 * Plays each effect on an object of its own, found again by path, and all music on one object
 * whose clip is changed. PlaySound looks in the effect table first and then in the music table.
 * Music passes from MakeMusicCurrent to StartMusicFade, whose repeating timer calls FadeStep; the
 * first step asks for the clip, and OnMusicClip starts it. These steps share curMusic, fadeIn and
 * timerID, so a new piece of music must reset them together.
 */
#include "core/services/GameAudioMgr.h"

#include <algorithm>
#include <filesystem>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/PreserveSetting.h"
#include "core/services/TimerHelper.h"

namespace Quenvar::Music {
namespace {

// "Sounds/spin" gives "spin"; a path without a slash comes back whole.
std::string_view LastSegment(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == path.npos ? path : path.substr(slash + 1);
}

/// Music from a file on the device rather than from a song package.
bool IsMusicFile(const std::string& path) {
    // With an error code passed in, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code ignored;
    return path.find("MyYoutube") != path.npos || std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

GameAudioMgr::GameAudioMgr(GameResourceMgr& resources, Mixer& mixer) : resources(resources), mixer(mixer) {
    listenerGO = SceneObject::Create("SoundListener");
    listenerGO->KeepAcrossLoads();
    for (std::string_view sound : EffectSounds)
        audioClipResDic.emplace(std::string(sound), AudioInfo(std::string(sound), true, false, 1));
    audioRootObj = SceneObject::Create("AudioSourceRoot", listenerGO);
    musicRootObj = SceneObject::Create("MusicSourceRoot", listenerGO);
}

GameAudioMgr::~GameAudioMgr() {
    // The timer's callback holds a bare this, so a fade left running would step a manager that no
    // longer exists.
    if (timerID != 0) EndMusicFade();
}

void GameAudioMgr::AddBackgoundMusic(std::string_view path) {
    if (!musicClipResDic.contains(path))
        musicClipResDic.emplace(std::string(path), AudioInfo(std::string(path), false, true, MusicVolume));
}

void GameAudioMgr::PlaySound(std::string_view path) {
    if (path.empty()) return;
    if (auto effect = audioClipResDic.find(path); effect != audioClipResDic.end())
        PlayEffect(effect->second);
    else if (auto music = musicClipResDic.find(path); music != musicClipResDic.end())
        MakeMusicCurrent(music->second);
}

// Reuses the source of an earlier play where there is one. Otherwise a built-in clip gets its
// source at once, while a package clip gets it in the callback, after this method has returned.
void GameAudioMgr::PlayEffect(const AudioInfo& info) {
    Ref<SceneObject> object;
    if (auto found = audioObjDic.find(info.res); found != audioObjDic.end()) object = found->second;
    if (!object) {
        if (!info.resourcesLoad) {
            // From a package: it plays when it arrives, on a source made then.
            resources.GetResourceByPath<AudioClip>(
                this, info.res, {},
                [this, path = info.res](std::optional<AudioClip> clip) {
                    // When two requests for one path are pending, the first clip to arrive makes
                    // the source and the second stops here, so the effect does not get two
                    // objects.
                    if (!clip || audioObjDic.contains(path)) return;
                    auto made = SceneObject::Create(std::string(LastSegment(path)), audioRootObj);
                    auto source = made->Add<AudioSourceComponent>(mixer);
                    source->Source().SetClip(*clip);
                    audioObjDic.insert_or_assign(path, made);
                    source->Source().SetVolume(float(PreserveSetting::GetInstance().GameMusicVolumeClick()));
                    source->Play();
                },
                {}, true);
            return;
        }
        std::optional<AudioClip> clip = resources.GetResourceByPath<AudioClip>(info.res);
        if (!clip) {
            QGameCore::LogError("audioPath: ", info.res, " is null");
            return;
        }
        object = SceneObject::Create(std::string(LastSegment(info.res)), audioRootObj);
        auto source = object->Add<AudioSourceComponent>(mixer);
        source->Source().SetClip(*clip);
        source->Source().SetLoop(info.loop);
        // Assigns rather than inserts, because an entry whose object is gone may still hold this
        // key.
        audioObjDic.insert_or_assign(info.res, object);
    }
    auto source = object->Get<AudioSourceComponent>();
    // Read at every play, so a change of the setting takes effect on the next sound.
    source->Source().SetVolume(float(PreserveSetting::GetInstance().GameMusicVolumeClick()));
    // From the start, and only while the effects' root is shown.
    source->Source().Stop();
    source->Play();
}

void GameAudioMgr::MakeMusicCurrent(const AudioInfo& info) {
    if (!musicObj) {
        musicObj = SceneObject::Create(info.res, musicRootObj);
        // Shown again after being hidden, music starts over, as it does when it first comes.
        musicObj->Add<AudioSourceComponent>(mixer)->playOnEnable = true;
    }
    MusicSource()->Source().SetLoop(info.loop);
    // Taken before the rename, so it is the music being replaced. A newly made object already
    // bears the new name, and then lastMusic equals curMusic.
    lastMusic = musicObj->Name();
    curMusic = info.res;
    musicObj->SetName(info.res);
    StartMusicFade();
}

void GameAudioMgr::StartMusicFade() {
    auto source = MusicSource();
    if (!source) return;
    fadeOut = source->Source().Volume();
    // Zero also tells the next FadeStep that the clip has still to be asked for.
    fadeIn = 0;
    source->Source().SetClip({});
    source->Source().SetVolume(0);
    // One fade at a time: a fade left running would go on raising the new music's volume.
    EndMusicFade();
    // Settled once and captured, so the steps of this fade do not look at the disk again.
    bool fromFile = IsMusicFile(curMusic);
    timerID = TimerHelper::SetRepeatTimer([this, fromFile] { FadeStep(fromFile); }, FadeStepSeconds);
}

void GameAudioMgr::MusicFadeIn() {
    FadeStep(false);
}

void GameAudioMgr::MusicFadeInYoutube() {
    FadeStep(true);
}

void GameAudioMgr::FadeStep(bool fromFile) {
    auto source = MusicSource();
    if (!source) {
        // The music was cleared mid-fade: nothing is left to fade, so the timer goes too.
        EndMusicFade();
        return;
    }
    // The increase below lifts fadeIn above zero, so one fade asks for its clip once. The callback
    // keeps its own copy of the path, as curMusic may have changed by the time the clip arrives.
    if (fadeIn <= 0) {
        std::string path = curMusic;
        auto arrived = [this, path, fromFile](std::optional<AudioClip> clip) {
            OnMusicClip(path, clip, fromFile);
        };
        if (fromFile)
            resources.GetResourceByPathYoutube(musicObj, path, arrived);
        else
            resources.GetResourceByPath<AudioClip>(musicObj, path, {}, arrived, {}, true);
    }
    // A target of 0.5 at 0.05 a step takes about ten steps; the step that finds it reached changes
    // nothing and ends the timer. The volume climbs whether or not the clip has come, so a late
    // clip can start at full level.
    if (fadeIn < GetAudioVolume(curMusic)) {
        fadeIn += fadeRate;
        source->Source().SetVolume(std::clamp(fadeIn, 0.0f, 1.0f));
    } else {
        EndMusicFade();
    }
}

// CloseMusic leaves curMusic as it was, so a matching path does not prove that the music is still
// there; the test of the source does.
void GameAudioMgr::OnMusicClip(const std::string& path, std::optional<AudioClip> clip, bool fromFile) {
    auto source = MusicSource();
    // A clip that comes after its music was replaced is not this music's.
    if (!source || path != curMusic) return;
    // Without a usable clip, a file's fade stops at once. A package's fade runs on with nothing to
    // play until it reaches its target.
    if (!clip || (fromFile && clip->Length() <= 0)) {
        if (fromFile) EndMusicFade();
        return;
    }
    source->Source().SetClip(*clip);
    source->Play();
}

void GameAudioMgr::EndMusicFade() {
    TimerHelper::KillTimer(timerID);
    timerID = 0;
}

void GameAudioMgr::CloseSound(bool isBackground, const std::vector<std::string>& audioCloseList) {
    if (isBackground) {
        CloseMusic();
        return;
    }
    for (const std::string& path : audioCloseList) {
        if (auto found = audioObjDic.find(path); found != audioObjDic.end()) {
            if (found->second) found->second->Destroy();
            audioObjDic.erase(found);
        }
    }
}

// Leaves the fade timer alone: its next step finds no source and ends it, unless new music has
// replaced it by then. Emptying musicObj makes the next music build a new object.
void GameAudioMgr::CloseMusic() {
    if (auto source = MusicSource()) source->Source().SetClip({});
    if (musicObj) musicObj->Destroy();
    musicObj = {};
}

void GameAudioMgr::PauseSound(bool isBackground, std::string_view audioPath, bool isPause) {
    Ref<AudioSourceComponent> source = isBackground ? MusicSource() : EffectSource(audioPath);
    if (!source) return;
    if (isPause)
        source->Source().Pause();
    else
        source->Source().UnPause();
}

void GameAudioMgr::SetVolume(std::string_view audioPath, float volume) {
    if (auto effect = EffectSource(audioPath)) {
        effect->Source().SetVolume(volume);
    } else if (musicObj && musicObj->Name() == audioPath) {
        // A fade that is still climbing replaces this volume at its next step.
        MusicSource()->Source().SetVolume(volume);
    }
}

void GameAudioMgr::ClearSound() {
    for (auto entry = audioObjDic.begin(); entry != audioObjDic.end();) {
        if (std::find(donotClear.begin(), donotClear.end(), entry->first) != donotClear.end()) {
            ++entry;
            continue;
        }
        if (entry->second) entry->second->Destroy();
        // Takes the next entry from erase, since the erased iterator can no longer be advanced.
        entry = audioObjDic.erase(entry);
    }
    CloseMusic();
}

void GameAudioMgr::EnableAudio(bool enable) {
    audioRootObj->SetActive(enable);
    CheckMute();
}

void GameAudioMgr::EnableMusic(bool enable) {
    musicRootObj->SetActive(enable);
    CheckMute();
}

void GameAudioMgr::CheckMute() {
    mixer.SetListenerPaused(!audioRootObj->ActiveSelf() && !musicRootObj->ActiveSelf());
}

float GameAudioMgr::GetAudioCurVolume(std::string_view path) const {
    if (auto effect = EffectSource(path)) return effect->Source().Volume();
    if (auto music = MusicSource()) return music->Source().Volume();
    return 0;
}

// Reads the registration, not the source, so SetVolume does not change the result. FadeStep takes
// its target from here, and an unregistered path would fade up to 1.
float GameAudioMgr::GetAudioVolume(std::string_view path) const {
    if (auto effect = audioClipResDic.find(path); effect != audioClipResDic.end())
        return effect->second.volume;
    if (auto music = musicClipResDic.find(path); music != musicClipResDic.end()) return music->second.volume;
    return 1;
}

Ref<AudioSourceComponent> GameAudioMgr::MusicSource() const {
    return musicObj ? musicObj->Get<AudioSourceComponent>() : Ref<AudioSourceComponent>();
}

Ref<AudioSourceComponent> GameAudioMgr::EffectSource(std::string_view path) const {
    auto found = audioObjDic.find(path);
    // An entry whose object is gone counts as no source, so callers need to test only the returned
    // Ref.
    if (found == audioObjDic.end() || !found->second) return {};
    return found->second->Get<AudioSourceComponent>();
}

}  // namespace Quenvar::Music
