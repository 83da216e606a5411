#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/widgets/NewScrollText.h"
#include "data/StaticData.h"
#include "driver/Driver.h"
#include "engine/io/Preferences.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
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
        /// The device's music folder; unset when empty.
        std::string musicDir;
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
        Set("QUENVAR_MUSIC_DIR", options.musicDir);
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

    /// "path: text" of every label shown whose text its rectangle cuts short. A marquee's text scrolls
    /// through its frame by design, and is left out.
    std::vector<std::string> ClippedLabels() {
        std::vector<Ref<Label>> labels;
        QGameCore::GetInstance().GetUIParentGO()->GetAllInChildren<Label>(labels);
        std::vector<Ref<Label>> scrolling;
        std::vector<Ref<NewScrollText>> marquees;
        QGameCore::GetInstance().GetUIParentGO()->GetAllInChildren<NewScrollText>(marquees);
        for (auto& marquee : marquees) {
            scrolling.push_back(marquee->textComponent);
            scrolling.push_back(marquee->cloneTextObject);
        }
        std::vector<std::string> clipped;
        for (auto& label : labels) {
            const std::string& text = label->Text();
            std::optional<Rect> box = driver->RectOf(label->Object());
            if (text.empty() || !box) continue;
            if (std::find(scrolling.begin(), scrolling.end(), label) != scrolling.end()) continue;
            // As set, after best fit has chosen its size: every line within the box's height, and none
            // wider than it. The layout is in the canvas's pixels, before any scaling of a panel above.
            const TextLayout& layout = label->CurrentLayout();
            Canvas* canvas = Canvas::Of(label->Object());
            float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
            box->width = RectTransform::Of(label->Object()).GetRect().width * scale;
            box->height = RectTransform::Of(label->Object()).GetRect().height * scale;
            std::size_t onLines = 0;
            bool tooWide = false;
            for (const auto& line : layout.lines) {
                onLines += Utf8::Length(layout.LineText(line));
                tooWide = tooWide || float(line.width) > box->width + 1;
            }
            if (layout.visibleCharacters < onLines || tooWide)
                clipped.push_back(PathOf(label->Object()) + ": " + text +
                                  fmt::format(" [{}x{} box, {} lines, {} of {} shown, {} px{}]", box->width,
                                              box->height, layout.lines.size(), layout.visibleCharacters,
                                              onLines, layout.pixelSize, tooWide ? ", too wide" : ""));
        }
        return clipped;
    }

    Data::UserData& Player() { return *Data::StaticData::Current().userData; }
    ESubSys Screen() { return QGameCore::GetInstance().CurSubSys(); }

    TempDir storage;
    std::unique_ptr<Driver> driver;

private:
    static std::string PathOf(const SceneObject& object) {
        std::string path = object.Name();
        for (auto parent = object.Parent(); parent; parent = parent->Parent())
            path = parent->Name() + "/" + path;
        return path;
    }

protected:
    /// Sets a variable of the environment for the game, put back afterwards; an empty value unsets it.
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
