/*
 * Gives data tests a time helper and a fixture that points the data layer's hooks at members of
 * the test object. Tests steer the code through those members, such as the clock and the
 * preferences, and read failed saves and log lines from them. The hooks and the log sink capture
 * the fixture, so they must not be called once it is gone.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <string>

#include "data/DataHooks.h"
#include "data/tables/LocalDataManager.h"
#include "engine/Log.h"
#include "engine/Shared.h"
#include "support/TempDir.h"

namespace Quenvar::Music::Data {

/// A local time of today, yesterday (-1) and so on, in Unix milliseconds.
inline std::int64_t LocalTime(int dayOffset, int hour, int minute = 0) {
    std::time_t base = std::time(nullptr);
    std::tm local{};
    localtime_r(&base, &local);
    // The day may leave the month's range, as the 1st with an offset of -1 gives day 0; mktime
    // turns that into the last day of the month before.
    local.tm_mday += dayOffset;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = 0;
    // A negative value makes mktime work out whether summer time holds on the resulting day, which
    // may differ from today.
    local.tm_isdst = -1;
    return std::int64_t(std::mktime(&local)) * 1000;
}

/// A fresh data layer over a temporary storage folder, with a fixed clock, an in-memory preference
/// store and design tables given as text.
class DataFixture : public ::testing::Test {
protected:
    DataFixture() {
        // Runs before the hooks are filled in, so that it cannot undo them and no state from an
        // earlier test remains.
        RunShutdown();
        DataHooks& hooks = DataHooks::Current();
        hooks.storageDir = storage.Path();
        hooks.now = [this] { return now; };
        hooks.readPreference = [this](std::string_view key) -> std::optional<std::string> {
            auto found = preferences.find(std::string(key));
            if (found == preferences.end()) return std::nullopt;
            return found->second;
        };
        hooks.writePreference = [this](std::string_view key, std::string_view value) {
            preferences[std::string(key)] = value;
        };
        hooks.saveFailed = [this](const std::filesystem::path& file) { failedSaves.push_back(file); };
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    ~DataFixture() override {
        RunShutdown();
        Log::SetSink(std::move(previousSink));
    }

    bool Logged(std::string_view text) const {
        return std::any_of(logged.begin(), logged.end(),
                           [text](const std::string& line) { return line.find(text) != line.npos; });
    }

    /// Loads every table of `tables` (by file name) through the loader, one step each.
    void LoadTables(std::map<std::string, std::string, std::less<>> tables) {
        auto& manager = LocalDataManager::GetInstance();
        // The tables are captured by value, since the manager may call the source after this
        // function has returned. Only the built-in copy is answered.
        manager.SetTextSource([tables](std::string_view name, TableCopy copy) {
            LocalDataManager::CopyText got;
            auto found = tables.find(name);
            if (copy != TableCopy::BuiltIn || found == tables.end()) return got;
            got.found = true;
            got.text = found->second;
            return got;
        });
        // The count falls as tables load, so the loop ends at zero.
        manager.StartLoadConfig();
        while (LocalDataManager::ConfigLoadedCount() > 0) manager.Step();
    }

    TempDir storage;
    std::int64_t now = LocalTime(0, 12);
    std::map<std::string, std::string> preferences;
    std::vector<std::filesystem::path> failedSaves;
    std::vector<std::string> logged;
    Log::Sink previousSink;
};

}  // namespace Quenvar::Music::Data
