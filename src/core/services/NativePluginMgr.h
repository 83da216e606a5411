#pragma once

#include <functional>
#include <string>

#include "core/services/SettingTabUIEvent.h"
#include "core/services/Singleton.h"

namespace Quenvar::Music {

/// The game's door to the device: the list of the player's own songs and the permission to read them,
/// vibration, links to pages outside the game, and quitting. Answers come back as messages by name, on
/// the main thread, as the device's side sends them.
class NativePluginMgr : public Singleton<NativePluginMgr> {
public:
    /// Lists the device's songs: it is handed a sender and sends one message a song, then "null". Set by
    /// whoever walks the music folder; until then a request is kept and never answered.
    using MusicLister = std::function<void(std::function<void(std::string)> send)>;
    static void SetMusicLister(MusicLister lister);

    /// Asks for the device's songs; each answer comes to `onFinishCallBack` through
    /// `NativeRespondMp3Playlist`.
    void NativeRequestMp3Playlist(std::function<void(const std::string&)> onFinishCallBack);
    void NativeRespondMp3Playlist(const std::string& data);
    /// Asks whether the music folder may be read; the answer comes through `NativeGrantReadPermission`.
    void NativeCheckReadPermission(std::function<void()> callback);
    /// "true" runs the waiting callback; "false" takes down the waiting-for-connection overlay.
    void NativeGrantReadPermission(const std::string& grant);

    /// One vibration, when the player has vibration on; the length is the device's own.
    void MakeVibrate(long milisecond);
    /// Opens the page behind one of the Setting tab's links, a moment later so the click is heard first.
    void OpenExternal(SettingTabUIEvent evt);
    void NativeQuitGame();
    /// The on-screen keyboard's height in pixels; a desktop has none.
    int GetKeyboardHeight() const { return 0; }
    /// Free bytes where the player's data lives.
    long long GetMemoryAvailable() const;
    /// Runs the audio and video converter with the arguments of `command` (split at blanks; double quotes
    /// keep blanks inside an argument), waits for it to end, then calls `callback` whatever came of it. No
    /// shell sees the command.
    void FFmpegExcute(const std::string& command, std::function<void()> callback);

    /// The address that a link opens: its setting, or the page shipped with the game when it is unset.
    static std::string AddressOf(SettingTabUIEvent evt);

private:
    std::function<void(const std::string&)> requestMP3Callback;
    std::function<void()> grantPermissionCallback;
    std::function<void()> ffmpegCallback;
};

/// The store page of another of the maker's games ("more games").
namespace QenFunc {

/// The other game's store id; empty until the cross-promotion service names one.
std::string& OtherAppId();
void Init(std::string defaultMoreAppId);
/// Asks the cross-promotion service for the other game's id.
void RequestMoreAppId(const std::string& platformType, const std::string& bundleId);
/// Opens the other game's store page, when there is one.
void ShowMoreApp();

}  // namespace QenFunc
}  // namespace Quenvar::Music
