#pragma once

#include <string>
#include <string_view>

#include "engine/io/Preferences.h"

namespace Quenvar::Music {

/// The player's device settings (music, effect sounds, vibration, notices, language), kept in the
/// preference store under keys that start with the player's id, so that players sharing a device keep
/// their own. Until the boot screen names the player, every setting reads as 0 or off. Main thread only.
class PreserveSetting {
public:
    /// The names of the keys, after the player's id and "_".
    enum class SettingInfo {
        UserID = 0,
        Language = 1,
        MusicOn = 2,
        VibrateOn = 3,
        PushNoticeOn = 4,
        MusicOnClick = 5
    };

    /// The settings of this run of the game, on the game's preference store.
    static PreserveSetting& GetInstance();

    /// Reads only who the last player was; the settings wait for `SetUserID`.
    explicit PreserveSetting(Preferences& store);

    /// Names the player, remembers them as the last one, and reads their settings.
    void SetUserID(std::string_view id);
    void InitSavePre();
    /// Reads the player's settings, with the defaults for those never set.
    void ReadRecord();

    const std::string& UserID() const { return userID; }

    /// Background music on (1) or off (0); on by default.
    int GameMusicVolume() const { return musicVolume; }
    void SetGameMusicVolume(int value);
    /// Effect sounds on (1) or off (0), used as their volume; off by default.
    int GameMusicVolumeClick() const { return musicVolumeClick; }
    void SetGameMusicVolumeClick(int value);
    /// Stored as 1 or 0; anything but 1 reads as off. On by default.
    bool VibrateIsOn() const { return vibrateOn; }
    void SetVibrateIsOn(bool on);
    bool PushNoticeOn() const { return pushNoticeOn; }
    void SetPushNoticeOn(bool on);
    /// English 0, Vietnamese 1; English by default.
    int Language() const { return language; }
    void SetLanguage(int value);

    /// The player's key for a setting.
    std::string Key(SettingInfo setting) const;

private:
    void Store(SettingInfo setting, int value);

    Preferences& store;
    std::string preSave;
    std::string userID;
    int musicVolume = 0;
    int musicVolumeClick = 0;
    bool vibrateOn = false;
    bool pushNoticeOn = false;
    int language = 0;
};

}  // namespace Quenvar::Music
