/*
 * Answers the hosts' questions about the machine and starts the desktop's opener. An address has
 * to pass one of the two checks before OpenInBrowser spawns anything, and HeadlessHost applies the
 * same checks without spawning. Nothing is cached between calls, and failures come back as false
 * or 0.
 */
#include "engine/host/DeviceServices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/wait.h>

#include <cctype>
#include <charconv>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"

extern char** environ;

namespace Quenvar::DeviceServices {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::size_t rest = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (rest == 0 || rest == url.size() || url[rest] == '/') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return true;
}

bool IsShippedPage(std::string_view url) {
    constexpr std::string_view Scheme = "file://";
    if (!url.starts_with(Scheme)) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return Files::IsRegularFileInside(std::string(url.substr(Scheme.size())),
                                      Settings::Current().AssetsDir());
}

bool OpenInBrowser(std::string_view url) {
    if (!IsWebAddress(url) && !IsShippedPage(url)) {
        Log::Warning("refused to open {}: only web addresses and the game's own pages are opened", url);
        return false;
    }
    std::string address(url);
    char program[] = "xdg-open";
    char* arguments[] = {program, address.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener's chatter is not the game's.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Returns an error number instead of setting errno, and looks the program up on PATH.
    int failed = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        Log::Warning("cannot start xdg-open to open {}", url);
        return false;
    }
    // Reaped aside, so that the opener leaves no zombie and the game never waits for the browser.
    std::thread([child] {
        // `child` is captured by value because the function has returned by the time the opener
        // exits.
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

std::uint64_t FreeBytes(const std::filesystem::path& folder) {
    std::filesystem::path at = folder;
    // With an error code, `exists` does not throw. The climb lets a folder not yet created be
    // measured: "/a/b/c" with only "/a" present measures "/a".
    std::error_code error;
    while (!at.empty() && !std::filesystem::exists(at, error) && at != at.root_path()) at = at.parent_path();
    struct statvfs disk;
    if (at.empty() || statvfs(at.c_str(), &disk) != 0) return 0;
    // Widened before multiplying, so the product is worked out in 64 bits.
    return std::uint64_t(disk.f_bavail) * disk.f_frsize;
}

int MemoryMegabytes() {
    std::string chosen = Settings::Current().Get("MEMORY_MB");
    int megabytes = 0;
    if (!chosen.empty()) {
        auto [end, error] = std::from_chars(chosen.data(), chosen.data() + chosen.size(), megabytes);
        // The end check refuses trailing text such as "512MB", which then falls through to the
        // machine's own total.
        if (error == std::errc() && end == chosen.data() + chosen.size() && megabytes > 0) return megabytes;
        Log::Warning("QUENVAR_MEMORY_MB is not a number of megabytes: {}", chosen);
    }
    std::ifstream info("/proc/meminfo");
    // Reads a key and its number, then skips the unit: "MemTotal: 16384000 kB" gives 16000.
    for (std::string key; info >> key;) {
        long long kilobytes = 0;
        info >> kilobytes;
        if (key == "MemTotal:") return int(kilobytes / 1024);
        info.ignore(1 << 10, '\n');
    }
    return 0;
}

}  // namespace Quenvar::DeviceServices
