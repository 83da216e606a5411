/*
 * Puts a sink in front of the log's current one, which writes fault and error lines to a file and
 * then hands every line on. Awake installs it and keeps the earlier sink, which OnDestroy puts
 * back.
 */
#include "core/services/CrashReporter.h"

#include <cstdio>
#include <ctime>

#include "data/StoragePaths.h"

namespace Quenvar::Music {
namespace {

/// Appends one line; a log that has grown too big starts again, so a faulty loop cannot fill the disk.
void Append(const std::filesystem::path& file, Log::Level level, std::string_view line) {
    std::error_code error;
    // For a file that does not exist yet, file_size gives the largest value, so the removal is
    // tried too and finds nothing.
    if (std::filesystem::file_size(file, error) > CrashReporter::MaxBytes)
        std::filesystem::remove(file, error);
    std::FILE* out = std::fopen(file.c_str(), "a");
    if (!out) return;
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    std::fprintf(out, "%s %s %.*s\n", stamp, level == Log::Level::Fault ? "fault" : "error", int(line.size()),
                 line.data());
    std::fclose(out);
}

}  // namespace

std::filesystem::path CrashReporter::File() {
    return Data::StoragePaths::StorageDir() / "crash.log";
}

void CrashReporter::Awake() {
    std::filesystem::path file = File();
    // A pointer to the member, because the earlier sink is known only once SetSink returns, after
    // the lambda has made its captures.
    auto* previousSink = &previous;
    previous = Log::SetSink([file, previousSink](Log::Level level, std::string_view line) {
        if (level == Log::Level::Fault || level == Log::Level::Error) Append(file, level, line);
        if (*previousSink)
            (*previousSink)(level, line);
        else
            Log::ToStandardError(level, line);
    });
    installed = true;
}

void CrashReporter::OnDestroy() {
    if (installed) Log::SetSink(std::move(previous));
    installed = false;
}

}  // namespace Quenvar::Music
