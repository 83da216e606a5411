#include "Monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Driver.h"
#include "core/app/QGameCore.h"
#include "data/StaticData.h"
#include "engine/host/Settings.h"
#include "engine/scene/OnScreen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Quenvar {
namespace {

/// The tab bar's button that says it is in reach: nothing lies over it.
constexpr std::string_view TabBarButton = "BottomPanel/Tabs/HomeButton";
/// Actions without the tab bar in reach after which the way back is tried, and how many tries it has.
constexpr int TriesAfter = 60;
constexpr int MaxTries = 40;
/// Actions kept for the report of a find.
constexpr std::size_t RecentActions = 40;
/// The furthest the device's date is moved either way, in days.
constexpr int MaxDateShiftDays = 40;
constexpr int MaxFingers = 4;
/// How much of what shows a find reports.
constexpr std::size_t MaxShownBytes = 4000;
/// One frame in this many waits for real time while work is busy outside the frames.
constexpr std::int64_t RealTimeEvery = 16;

/// The words of a way out, as the last word of an object's name ("CloseButton", "BtnClose").
constexpr std::array<std::string_view, 13> WayOutWords{
    "Close", "Exit", "Home", "Back", "Cancel", "Ok", "OK", "Later", "No", "Skip", "Quit", "Accept", "Agree"};

/// The capitalised words of a name: "BtnCloseX" gives "Btn", "Close", "X".
std::vector<std::string_view> Words(std::string_view name) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= name.size(); ++i) {
        bool boundary = i == name.size() ||
                        (std::isupper((unsigned char)name[i]) && !std::isupper((unsigned char)name[i - 1]));
        if (boundary) {
            words.push_back(name.substr(start, i - start));
            start = i;
        }
    }
    return words;
}

bool IsWayOut(std::string_view name) {
    for (std::string_view word : Words(name))
        if (std::find(WayOutWords.begin(), WayOutWords.end(), word) != WayOutWords.end()) return true;
    return false;
}

/// Texts a player might type: plain, accented, wide, empty-looking and long.
constexpr std::array<std::string_view, 8> Typed{
    "a", "Quân 7",     "Nguyễn Thị Ẳ", "♪♥★",
    " ", "0123456789", "\t\r",         "ẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲẲ"};

void ForEachShown(const std::function<void(SceneObject&)>& visit) {
    std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        visit(object);
        for (SceneObject* child : object.Children()) walk(*child);
    };
    for (Scene* scene : Scene::All())
        for (SceneObject* root : scene->Roots()) walk(*root);
}

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

nlohmann::json Monkey::Run(std::int64_t actions) {
    std::string now = Settings::Current().Get("NOW");
    if (now.empty()) Settings::Current().Set("NOW", std::to_string(std::time(nullptr)));
    for (std::int64_t action = 0; action < actions; ++action) {
        try {
            Act();
        } catch (const std::exception& error) {
            if (std::string_view(error.what()).starts_with("monkey:")) throw;
            Find(fmt::format("an action failed: {}", error.what()));
        }
        ++done;
        if (Music::QGameCore::Exists())
            ++screens[std::string(Music::ToString(Music::QGameCore::GetInstance().CurSubSys()))];
        Check();
        sinceTabBar = TabBarInReach() ? 0 : sinceTabBar + 1;
        if (sinceTabBar >= TriesAfter) Escape();
    }
    return {{"actions", done}, {"frames", frames}, {"escapes", escapes}, {"screens", screens}};
}

void Monkey::Act() {
    auto& host = driver.Host();
    std::uniform_int_distribution<int> kind(0, 99);
    int roll = kind(random);
    if (roll < 45) {
        Tap();
    } else if (roll < 55) {
        Drag();
    } else if (roll < 60) {
        Fingers();
    } else if (roll < 70) {
        Note("back");
        host.Press(Key::Back);
        Frame();
    } else if (roll < 73) {
        std::uniform_real_distribution<double> away(0, 600);
        double seconds = away(random);
        Note(fmt::format("pause {:.1f} s", seconds));
        host.SendPause();
        Frame();
        host.Stall(seconds);
        host.SendResume();
        Frame();
    } else if (roll < 83) {
        std::uniform_real_distribution<double> length(0.05, 8);
        double seconds = length(random);
        Note(fmt::format("stall {:.2f}", seconds));
        host.Stall(seconds);
    } else if (roll < 92) {
        std::uniform_int_distribution<int> frames(1, 8);
        int count = frames(random);
        Note(fmt::format("wait {} frames", count));
        for (int frame = 0; frame < count; ++frame) Frame();
    } else if (roll < 97) {
        TypeText();
    } else {
        MoveDate();
    }
}

void Monkey::Tap() {
    auto& host = driver.Host();
    Host::Size size = host.PixelSize();
    std::vector<Ref<SceneObject>> targets;
    ForEachShown([&](SceneObject& object) {
        auto selectable = object.Get<Selectable>();
        if (selectable && selectable->IsInteractable()) targets.emplace_back(&object);
    });
    Vec2 at;
    std::string what;
    std::uniform_int_distribution<int> percent(0, 99);
    std::optional<Rect> rect;
    if (!targets.empty() && percent(random) < 80) {
        std::uniform_int_distribution<std::size_t> pick(0, targets.size() - 1);
        Ref<SceneObject> target = targets[pick(random)];
        rect = driver.RectOf(*target);
        what = target->Name();
    }
    if (rect && rect->width > 0 && rect->height > 0) {
        at = rect->Center();
    } else {
        std::uniform_real_distribution<float> x(0, float(size.width)), y(0, float(size.height));
        at = {x(random), y(random)};
        what = "anywhere";
    }
    std::uniform_int_distribution<int> hold(1, 3);
    int frames = percent(random) < 5 ? 30 : hold(random);
    Note(fmt::format("tap {} at {:.0f},{:.0f} for {} frames", what, at.x, at.y, frames));
    host.Down(0, at.x, at.y);
    for (int frame = 0; frame < frames; ++frame) Frame();
    host.Up(0);
    Frame();
}

void Monkey::Drag() {
    auto& host = driver.Host();
    Host::Size size = host.PixelSize();
    std::uniform_real_distribution<float> x(0, float(size.width)), y(0, float(size.height));
    Vec2 from{x(random), y(random)}, to{x(random), y(random)};
    std::uniform_int_distribution<int> steps(1, 8);
    int count = steps(random);
    Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {}", from.x, from.y, to.x, to.y, count));
    host.Down(0, from.x, from.y);
    Frame();
    for (int step = 1; step <= count; ++step) {
        float t = float(step) / float(count);
        host.Move(0, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        Frame();
    }
    host.Up(0);
    Frame();
}

void Monkey::Fingers() {
    auto& host = driver.Host();
    Host::Size size = host.PixelSize();
    std::uniform_real_distribution<float> x(0, float(size.width)), y(0, float(size.height));
    std::uniform_int_distribution<int> count(2, MaxFingers);
    int fingers = count(random);
    Note(fmt::format("{} fingers", fingers));
    std::vector<int> down;
    for (int finger = 0; finger < fingers; ++finger) {
        host.Down(finger, x(random), y(random));
        down.push_back(finger);
        if (random() % 2) Frame();
    }
    for (int finger : down) host.Move(finger, x(random), y(random));
    Frame();
    std::shuffle(down.begin(), down.end(), random);
    for (int finger : down) {
        host.Up(finger);
        if (random() % 2) Frame();
    }
    Frame();
}

void Monkey::TypeText() {
    auto& host = driver.Host();
    std::uniform_int_distribution<std::size_t> pick(0, Typed.size() - 1);
    std::string_view text = Typed[pick(random)];
    Note(fmt::format("type \"{}\"", text));
    host.Type(text);
    Frame();
    static constexpr std::array<Key, 5> keys{Key::Backspace, Key::Enter, Key::Delete, Key::Left, Key::Paste};
    if (random() % 2) {
        host.Press(keys[random() % keys.size()]);
        Frame();
    }
}

void Monkey::MoveDate() {
    std::uniform_int_distribution<int> days(-MaxDateShiftDays, MaxDateShiftDays);
    std::uniform_int_distribution<int> seconds(0, 86399);
    std::int64_t shift = std::int64_t(days(random)) * 86400 + seconds(random);
    std::int64_t now = std::stoll(Settings::Current().Get("NOW"));
    // Moved about a base, so that the date wanders around the start and never runs away.
    Settings::Current().Set("NOW", std::to_string(now - dateShift + shift));
    dateShift = shift;
    Note(fmt::format("date moved by {} s from the start", shift));
    Frame();
}

void Monkey::Frame() {
    // Mostly at full speed, so that virtual time runs ahead of the workers and the network as on a fast
    // device; now and then a frame lets real time pass, so that what they do arrives in between.
    if (++frames % RealTimeEvery == 0)
        driver.Frame();
    else
        driver.Host().Step();
}

void Monkey::Note(std::string action) {
    recent.push_back(fmt::format("{}: {}", done, std::move(action)));
    if (recent.size() > RecentActions) recent.pop_front();
}

void Monkey::Check() {
    if (auto problem = driver.TakeLoggedProblem()) Find(fmt::format("logged: {}", *problem));
    const auto& player = Music::Data::StaticData::Current().userData;
    if (player && (player->gold < 0 || player->diamon < 0 || player->life < 0))
        Find(fmt::format("a balance below zero: gold {}, diamonds {}, lives {}", player->gold, player->diamon,
                         player->life));
}

bool Monkey::TabBarInReach() {
    auto button = driver.Find(TabBarButton);
    return button && InReach(*button);
}

Ref<SceneObject> Monkey::HitAtCentre(SceneObject& object) {
    auto rect = driver.RectOf(object);
    return rect ? EventSystem::ObjectAt(rect->Center()) : Ref<SceneObject>();
}

bool Monkey::InReach(SceneObject& object) {
    auto hit = HitAtCentre(object);
    return hit && (hit.Get() == &object || hit->IsBelow(object) || object.IsBelow(*hit));
}

std::string Monkey::CoverOf(SceneObject& object) {
    auto hit = HitAtCentre(object);
    return hit ? Driver::PathOf(*hit) : "nothing that takes a touch there";
}

void Monkey::Escape() {
    auto& host = driver.Host();
    std::vector<std::string> tries;
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        if (TabBarInReach()) {
            ++escapes;
            sinceTabBar = 0;
            return;
        }
        // A way out that nothing covers or the back key, at random: a fixed order can go round in a
        // circle, as when the back key asks to quit and the way out of that is the back key's dialog again.
        std::vector<Ref<SceneObject>> ways;
        ForEachShown([&](SceneObject& object) {
            auto selectable = object.Get<Selectable>();
            if (selectable && selectable->IsInteractable() && IsWayOut(object.Name()) && InReach(object))
                ways.emplace_back(&object);
        });
        // Or a tap on something that shows, as a player taps what glows: a run that waits after a pause
        // goes on only once its tile is tapped.
        std::vector<Rect> things;
        ForEachShown([&](SceneObject& object) {
            if (auto look = OnScreen::Of(object); look && look->pixels.width > 0 && look->pixels.height > 0)
                things.push_back(look->pixels);
        });
        int choice = int(random() % 4);
        if ((choice == 1 || choice == 2) && !ways.empty()) {
            Ref<SceneObject> wayOut = ways[random() % ways.size()];
            Vec2 at = driver.RectOf(*wayOut)->Center();
            tries.push_back(fmt::format("tap {}", wayOut->Name()));
            host.Down(0, at.x, at.y);
            Frame();
            host.Up(0);
        } else if (choice >= 1 && !things.empty()) {
            Vec2 at = things[random() % things.size()].Center();
            tries.push_back(fmt::format("tap {:.0f},{:.0f}", at.x, at.y));
            host.Down(0, at.x, at.y);
            Frame();
            host.Up(0);
        } else {
            tries.push_back("back");
            host.Press(Key::Back);
        }
        // Dialogs ease out and screens load before the next try.
        for (int frame = 0; frame < 40; ++frame) Frame();
        Check();
    }
    std::string shown;
    ForEachShown([&](SceneObject& object) {
        auto selectable = object.Get<Selectable>();
        if (selectable && selectable->IsInteractable() && driver.RectOf(object)) {
            shown += " " + object.Name();
            if (IsWayOut(object.Name()) && !InReach(object)) shown += "(under " + CoverOf(object) + ")";
        }
    });
    std::string screen;
    // Named first: a loop over a member of the temporary answer would read it after it is gone.
    nlohmann::json seen = driver.Run("see");
    for (const auto& object : seen["objects"]) screen += " " + object.value("path", "");
    if (screen.size() > MaxShownBytes) screen.resize(MaxShownBytes);
    auto tabBar = driver.Find(TabBarButton);
    Find(fmt::format(
        "no way back to the tab bar after {} tries ({}); the tab bar is under {}; can be tapped:{}; "
        "shows:{}",
        MaxTries, fmt::join(tries, ", "), tabBar ? CoverOf(*tabBar) : "nothing, it is gone", shown, screen));
}

void Monkey::Find(const std::string& what) {
    std::string screen = Music::QGameCore::Exists()
                             ? std::string(Music::ToString(Music::QGameCore::GetInstance().CurSubSys()))
                             : "none";
    std::string log;
    for (const std::string& action : recent) log += "\n  " + action;
    throw std::runtime_error(
        fmt::format("monkey: after {} actions, on {}: {}; the last actions:{}", done, screen, what, log));
}

}  // namespace Quenvar
