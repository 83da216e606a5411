/*
 * Connects the game to its host: the song list, read permission, vibration, links, free storage
 * and the ffmpeg converter. The song list, permission and converter requests each keep their
 * callback in a member, so a new request replaces the callback of the one before. The lister may
 * answer later, while the permission check and the converter answer before their call returns.
 * Links take their address from Settings, and QenFunc keeps the app id used for MoreGame.
 */
#include "core/services/NativePluginMgr.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/PreserveSetting.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Tweens.h"
#include "engine/host/Settings.h"
#include "engine/net/Http.h"
#include "engine/video/Ffmpeg.h"
#include "engine/video/Process.h"

namespace Quenvar::Music {
namespace {

/// The game's own id in stores and on the cross-promotion service.
constexpr std::string_view BundleId = "com.quenvar.music";
/// How long a vibration lasts, since the game asks for the device's default one.
constexpr int VibrationMilliseconds = 40;

// A static inside the function is built on first use, so a lister can be set at any point of
// startup. All instances share it.
NativePluginMgr::MusicLister& Lister() {
    static NativePluginMgr::MusicLister lister;
    return lister;
}

/// "file://" and the shipped page, for a link whose address is not set.
std::string ShippedPage(std::string_view name) {
    return "file://" + (Settings::Current().AssetsDir() / "Resources" / "Pages" / name).string();
}

std::string Setting(std::string_view name, std::string_view path = {}) {
    return Settings::Current().Address(name, path);
}

/// A command line cut into arguments at blanks; a double-quoted stretch keeps its blanks.
std::vector<std::string> SplitArguments(std::string_view command) {
    std::vector<std::string> arguments;
    std::string current;
    // any tells an empty quoted argument from no argument at all, so "" gives an empty string
    // while a run of blanks gives nothing. For example, -i "my song.mp4" out.mp3 becomes three
    // arguments. Quotes inside a word join it: a"b c"d gives ab cd. There is no escape for a
    // quote, and an unclosed one runs to the end.
    bool quoted = false, any = false;
    for (char c : command) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) arguments.push_back(std::exchange(current, {}));
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) arguments.push_back(std::move(current));
    return arguments;
}

}  // namespace

void NativePluginMgr::SetMusicLister(MusicLister lister) {
    Lister() = std::move(lister);
}

// Without a lister the callback is stored but not run.
void NativePluginMgr::NativeRequestMp3Playlist(std::function<void(const std::string&)> onFinishCallBack) {
    requestMP3Callback = std::move(onFinishCallBack);
    if (!Lister()) return;
    Log::Info("Android - NativeRequestMp3PlayList");
    Lister()(Guard(this, [this](std::string data) { NativeRespondMp3Playlist(data); }));
}

// The callback stays stored after the call, so a second list reaches the same receiver. A list
// that comes before any request throws.
void NativePluginMgr::NativeRespondMp3Playlist(const std::string& data) {
    if (!requestMP3Callback) throw std::logic_error("a song list arrived that no one asked for");
    requestMP3Callback(data);
}

void NativePluginMgr::NativeCheckReadPermission(std::function<void()> callback) {
    grantPermissionCallback = std::move(callback);
    Log::Info("Android - NativeCheckReadPermission");
    // A folder that is not there yet may be made readable; only one that exists and refuses is a "no".
    std::filesystem::path music = Settings::Current().MusicDir();
    std::error_code error;
    // exists comes first, so a missing folder, or one that cannot be examined, does not count as
    // refused. Listing a folder takes the read right and entering it the execute right, hence both
    // flags.
    bool refused = std::filesystem::exists(music, error) && access(music.c_str(), R_OK | X_OK) != 0;
    NativeGrantReadPermission(refused ? "false" : "true");
}

// The answer comes as text, and anything but "true" or "false" is ignored. A refusal does not run
// the callback; it only turns off the core's waiting display.
void NativePluginMgr::NativeGrantReadPermission(const std::string& grant) {
    if (grant == "true") {
        if (grantPermissionCallback) grantPermissionCallback();
    } else if (grant == "false") {
        if (QGameCore::Exists()) QGameCore::GetInstance().ShowWaitingConnect(false);
    }
}

void NativePluginMgr::MakeVibrate(long) {
    if (PreserveSetting::GetInstance().VibrateIsOn()) Engine::CurrentHost().Vibrate(VibrationMilliseconds);
}

std::string NativePluginMgr::AddressOf(SettingTabUIEvent evt) {
    auto orPage = [](std::string address, std::string_view page) {
        return address.empty() ? ShippedPage(page) : address;
    };
    switch (evt) {
        case SettingTabUIEvent::FAQ:
        case SettingTabUIEvent::About: return orPage(Setting("ABOUT_URL"), "about.html");
        case SettingTabUIEvent::RateUs: {
            std::string store = Setting("STORE_URL");
            return store.empty() ? ShippedPage("about.html") : fmt::format("{}?id={}", store, BundleId);
        }
        case SettingTabUIEvent::TermOfService: return orPage(Setting("TERMS_URL"), "terms.html");
        case SettingTabUIEvent::Privacy: return orPage(Setting("PRIVACY_URL"), "privacy.html");
        case SettingTabUIEvent::TermYoutubeOfService: return Setting("VIDEO_SITE_URL", "/t/terms");
        case SettingTabUIEvent::MoreGame: break;
    }
    return {};
}

void NativePluginMgr::OpenExternal(SettingTabUIEvent evt) {
    // Handled first because AddressOf has no address for it. It opens without the delay used
    // below.
    if (evt == SettingTabUIEvent::MoreGame) return QenFunc::ShowMoreApp();
    std::string address = AddressOf(evt);
    // The address is worked out now and copied into the delayed call, so a setting changed during
    // the delay has no effect on it.
    Tweens::Call(this, Constant::DELAY_FOR_BUTTON_SOUND, [address] {
        if (!address.empty()) Engine::CurrentHost().OpenUrl(address);
    });
}

void NativePluginMgr::NativeQuitGame() {
    Engine::Quit();
}

// Holds up the caller until the converter ends. The callback runs after a failed start or a
// non-zero status too and is told nothing of either, so the receiver has to check the result
// itself.
void NativePluginMgr::FFmpegExcute(const std::string& command, std::function<void()> callback) {
    ffmpegCallback = std::move(callback);
    std::vector<std::string> arguments{Ffmpeg::Program};
    for (std::string& argument : SplitArguments(command)) arguments.push_back(std::move(argument));
    std::string error;
    if (auto run = Process::Start(arguments, &error)) {
        if (int status = run->Wait(); status != 0)
            Log::Warning("the converter ended with {}: {}", status, Ffmpeg::LastLine(run->ErrorOutput()));
    } else {
        Log::Warning("the converter cannot be started: {}", error);
    }
    // Called through a copy: the callback may start another conversion, which assigns
    // ffmpegCallback and would otherwise destroy the function while it runs.
    if (auto done = ffmpegCallback) done();
}

long long NativePluginMgr::GetMemoryAvailable() const {
    auto bytes = static_cast<long long>(Engine::CurrentHost().FreeStorageBytes());
    Log::Info("GetMemoryAvailable: {}", bytes);
    return bytes;
}

namespace QenFunc {

std::string& OtherAppId() {
    static std::string id;
    return id;
}

// The default is stored before the request goes out, so it serves until a usable reply replaces
// it, and for good if none comes.
void Init(std::string defaultMoreAppId) {
    OtherAppId() = std::move(defaultMoreAppId);
    RequestMoreAppId("1", std::string(BundleId));
}

void RequestMoreAppId(const std::string& platformType, const std::string& bundleId) {
    HttpRequest request;
    request.url = Setting("MORE_APPS_URL");
    // An unset service sends nothing; the request fails at once.
    if (!request.url.empty())
        request.url += fmt::format("/adt.php?type={}&package={}", platformType, bundleId);
    request.maxBytes = 1024;
    Http::Current().Send(std::move(request), Owner::Forever(), [](const HttpReply& reply) {
        // The id goes into a store address: take it only if it is a plain package name.
        bool plain = !reply.body.empty() && reply.body.size() < 200 &&
                     std::all_of(reply.body.begin(), reply.body.end(), [](char c) {
                         return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
                     });
        // A failed or badly shaped reply leaves the id as it was. "com.abc_d" is taken, while the
        // same text with a line break at its end is not.
        if (reply.Ok() && plain) OtherAppId() = reply.body;
    });
}

// Does nothing while the id or the store address is empty.
void ShowMoreApp() {
    std::string store = Setting("STORE_URL");
    if (OtherAppId().empty() || store.empty()) return;
    Engine::CurrentHost().OpenUrl(fmt::format("{}?id={}", store, OtherAppId()));
}

}  // namespace QenFunc
}  // namespace Quenvar::Music
