#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Quenvar::Log {
namespace {

std::mutex mutex;
Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) {
    std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void ToStandardError(Level level, std::string_view line) {
    static constexpr const char* Prefixes[] = {"", "warning: ", "error: ", "fault: "};
    // Standard error is for what went wrong; the game's traces of what it is doing stay out of it.
    if (level == Level::Info) return;
    // Not fmt::print, which throws when the stream is closed or the disk is full.
    std::fprintf(stderr, "%s%.*s\n", Prefixes[int(level)], int(line.size()), line.data());
}

void Write(Level level, std::string_view line) {
    std::lock_guard lock(mutex);
    if (currentSink) return currentSink(level, line);
    ToStandardError(level, line);
}

void CurrentFault(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Write(Level::Fault, fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        Write(Level::Fault, fmt::format("{}: unknown exception", where));
    }
}

}  // namespace Quenvar::Log
