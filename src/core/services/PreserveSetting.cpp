/*
 * Holds the current player's settings in fields and writes each change through to the preference
 * store. Construction loads only the last player's id; SetUserID then sets the key prefix and
 * fills the fields through ReadRecord. From there the getters answer from memory, and the setters
 * update their field before calling Store. Until the prefix is set, Key gives the bare setting
 * name.
 */
#include "core/services/PreserveSetting.h"

#include "engine/Shared.h"

namespace Quenvar::Music {
namespace {

/// The key that names the last player; it has no prefix of its own.
constexpr std::string_view UserIDKey = "UserID";

// These strings are the tails of stored keys: after a rename, values saved under the old name are
// no longer found and the default is read instead.
std::string_view NameOf(PreserveSetting::SettingInfo setting) {
    using enum PreserveSetting::SettingInfo;
    switch (setting) {
        case UserID: return "UserID";
        case Language: return "Language";
        case MusicOn: return "MusicOn";
        case VibrateOn: return "VibrateOn";
        case PushNoticeOn: return "PushNoticeOn";
        case MusicOnClick: return "MusicOnClick";
    }
    // Reached only by a value outside the enum, as each member returns above.
    return "UserID";
}

struct GameSettings {
    PreserveSetting settings{Preferences::Current()};
};

}  // namespace

PreserveSetting& PreserveSetting::GetInstance() {
    return Shared<GameSettings>().settings;
}

PreserveSetting::PreserveSetting(Preferences& store) : store(store), userID(store.GetString(UserIDKey)) {}

void PreserveSetting::SetUserID(std::string_view id) {
    userID = id;
    preSave = userID + "_";
    store.SetString(UserIDKey, userID);
    store.Save();
    // Overwrites every setting field, so nothing of the previous player's carries over.
    ReadRecord();
}

void PreserveSetting::InitSavePre() {
    preSave = userID + "_";
}

void PreserveSetting::ReadRecord() {
    InitSavePre();
    musicVolume = store.GetInt(Key(SettingInfo::MusicOn), 1);
    musicVolumeClick = store.GetInt(Key(SettingInfo::MusicOnClick), 0);
    vibrateOn = store.GetInt(Key(SettingInfo::VibrateOn), 1) == 1;
    pushNoticeOn = store.GetInt(Key(SettingInfo::PushNoticeOn), 1) == 1;
    language = store.GetInt(Key(SettingInfo::Language), 0);
}

void PreserveSetting::SetGameMusicVolume(int value) {
    musicVolume = value;
    Store(SettingInfo::MusicOn, value);
}

void PreserveSetting::SetGameMusicVolumeClick(int value) {
    musicVolumeClick = value;
    Store(SettingInfo::MusicOnClick, value);
}

void PreserveSetting::SetVibrateIsOn(bool on) {
    vibrateOn = on;
    Store(SettingInfo::VibrateOn, on ? 1 : 0);
}

void PreserveSetting::SetPushNoticeOn(bool on) {
    pushNoticeOn = on;
    Store(SettingInfo::PushNoticeOn, on ? 1 : 0);
}

void PreserveSetting::SetLanguage(int value) {
    language = value;
    Store(SettingInfo::Language, value);
}

std::string PreserveSetting::Key(SettingInfo setting) const {
    // For player "42", MusicOn gives "42_MusicOn".
    return preSave + std::string(NameOf(setting));
}

void PreserveSetting::Store(SettingInfo setting, int value) {
    store.SetInt(Key(setting), value);
    // A setting the player changed should survive a crash, not only a clean quit.
    store.Save();
}

}  // namespace Quenvar::Music
