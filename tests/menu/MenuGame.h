#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "data/StaticData.h"
#include "driver/Driver.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "support/TempDir.h"

namespace Quenvar::Music {

/// The whole game on the headless host, in-process, over the built content and a fresh storage folder.
/// The environment is set for the driver and put back afterwards.
class MenuGame : public testing::Test {
protected:
    struct Options {
        std::string window;
        std::string memoryMegabytes;
        /// Runs before the game starts, for save files written ahead.
        std::function<void(const std::filesystem::path& storage)> prepare;
        /// A player who has not yet accepted the terms, whom the menu first asks to. No initialiser here, as
        /// the options are a default argument of this class: `{}` and every brace list leave it false.
        bool firstStart;
    };

    ~MenuGame() override {
        driver.reset();
        for (auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    void Start(const Options& options = {}) {
        Set("QUENVAR_DATA_DIR", storage.Path().string());
        Set("QUENVAR_SEED", "7");
        Set("QUENVAR_WINDOW", options.window);
        Set("QUENVAR_MEMORY_MB", options.memoryMegabytes);
        if (!options.firstStart) {
            Preferences accepted(storage.Path() / "preferences.json");
            accepted.SetInt(Constant::POLICY_KEY, 1);
        }
        if (options.prepare) options.prepare(storage.Path());
        driver = std::make_unique<Driver>();
    }

    /// Starts the game and lets the boot screen take it to the menu.
    void BootToMenu(const Options& options = {}) {
        Start(options);
        Run("until HomeTab");
    }

    nlohmann::json Run(const std::string& command) {
        nlohmann::json answer = driver->Run(command);
        EXPECT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump();
        return answer;
    }

    bool Shows(const std::string& path) { return bool(driver->Find(path)); }

    /// The text of the first label shown under `path`.
    std::string Text(const std::string& path) {
        nlohmann::json seen = driver->Run("see " + path);
        for (auto& object : seen.value("objects", nlohmann::json::array()))
            if (object.contains("text")) return object["text"];
        return {};
    }

    Data::UserData& Player() { return *Data::StaticData::Current().userData; }
    ESubSys Screen() { return QGameCore::GetInstance().CurSubSys(); }

    TempDir storage;
    std::unique_ptr<Driver> driver;

    /// Sets a variable for the game, to be put back afterwards.
    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

}  // namespace Quenvar::Music
