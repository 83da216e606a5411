#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The engine's log: warnings, errors and faults on standard error, traces (`Info`) only to a sink that
/// asks for them. Any thread may write to it.
namespace Quenvar::Log {

enum class Level {
    Info,
    Warning,
    Error,
    /// An exception that escaped a callback: always a mistake in the program.
    Fault,
};

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every line to `sink` instead of standard error, and returns the sink it replaces.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);

/// What the log does with a line when no sink is set: anything but a trace goes to standard error.
void ToStandardError(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled as a fault. Call it only from a catch block.
void CurrentFault(std::string_view where);

}  // namespace Quenvar::Log

namespace Quenvar {

/// Runs a callback so that an exception from it is logged with `where` and goes no further.
template <class Callback>
void Contain(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentFault(where);
    }
}

}  // namespace Quenvar
