/*
 * Turns one-line text commands into input, frames and queries on a headless game, and each outcome
 * into a JSON object. `Run` splits a line into a name and the rest, `Command` dispatches on the
 * name, and the input commands queue touches or keys on the host and then step frames so that the
 * game acts on them. Failures travel as exceptions up to `Run`, which makes them error answers.
 * Faults raised inside the game's callbacks arrive through the log sink instead, which is set
 * before the engine starts and cleared after it stops. Lookups by path, `see` and `footprint` walk
 * the live scenes afresh on each call.
 */
#include "Driver.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Monkey.h"
#include "core/app/GameStart.h"
#include "core/app/QGameCore.h"
#include "core/services/ObjectPools.h"
#include "core/services/TimerHelper.h"
#include "data/StaticData.h"
#include "data/records/RecordJson.h"
#include "engine/Background.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/TweenRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/Settings.h"
#include "engine/net/Http.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/OnScreen.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/GamePlaySysSceneMgr.h"
#include "gameplay/LongTile.h"
#include "gameplay/Tile.h"

namespace Quenvar {
namespace {

using nlohmann::json;

/// How long `until` waits when it is not told.
constexpr double DefaultUntilSeconds = 30;
/// The fingers there are.
constexpr int MaxFinger = 9;
/// Where `autoplay` touches a tile: this far up from its lower edge, in world units.
constexpr float TouchAbove = 0.6f;
/// How far up a tile `autoplay` looks for a spot that nothing covers, and in what steps.
constexpr float TouchHighest = 6;
constexpr float TouchStep = 0.4f;

// Empty parts are dropped, so repeated, leading or trailing separators do no harm: "a  b" split at
// spaces gives "a" and "b". The parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        std::size_t at = text.find(separator);
        if (at != 0) parts.push_back(text.substr(0, at));
        if (at == text.npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

double Number(std::string_view text, std::string_view what) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "1.5" passes, while "1.5s" stops at the "s" and is
    // refused, as is an empty text.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("{} must be a number, not \"{}\"", what, text));
    return value;
}

int Finger(std::string_view text) {
    double finger = Number(text, "a finger");
    // The last test refuses fractions: 2.5 becomes 2 as an int and no longer equals itself.
    if (finger < 0 || finger > MaxFinger || finger != int(finger))
        throw std::invalid_argument("a finger is 0 to 9");
    return int(finger);
}

// Four plain numbers in braces make a JSON array, so a rectangle reads as [x, y, width, height].
json RectJson(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// Calls `visit` for every object of every live scene, depth first, the kept ones first.
void ForEachObject(const std::function<void(SceneObject&)>& visit) {
    // The walk goes through a `std::function` because a lambda cannot name itself to recurse.
    // Inactive objects are visited too, so a visitor that wants only live ones has to test for
    // that itself.
    std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
        visit(object);
        for (SceneObject* child : object.Children()) walk(*child);
    };
    for (Scene* scene : Scene::All())
        for (SceneObject* root : scene->Roots()) walk(*root);
}

/// Where a finger comes down on a tile: a little above its lower edge, or higher up it where something
/// else lies over that spot (a finished long tile's burst rides over the lane for a moment), as a player
/// aims at what they see of it.
Vec2 TouchPoint(const Music::Tile& tile) {
    Vec3 at = tile.Object().WorldPosition();
    // The spots tried are 0.6, 1.0, 1.4 and so on up to 5.8 above the tile's position, 14 in all.
    for (float above = TouchAbove; above <= TouchHighest; above += TouchStep) {
        Collider* hit = Physics::Pick({at.x, at.y + above});
        // A collider on the tile itself or on an object below it in the hierarchy counts as the
        // tile.
        if (hit && (&hit->Object() == &tile.Object() || hit->Object().IsBelow(tile.Object())))
            return {at.x, at.y + above};
    }
    // With every spot covered the touch still goes to the lowest one, so the caller gets a point
    // in any case.
    return {at.x, at.y + TouchAbove};
}

}  // namespace

// Climbs from the object to its root and puts each parent's name in front. The result names every
// level, whereas `Find` also accepts paths that leave levels out.
std::string Driver::PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (auto parent = object.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
    return path;
}

Driver::InstalledSettings::InstalledSettings() {
    // Replaces the current settings as a whole, so a value set while an earlier driver ran in this
    // process, such as the monkey's NOW, does not carry over.
    Settings::Current() = Settings::FromEnvironment();
}

Driver::Driver() {
    // Seeding comes before the engine starts, so that random draws made during the start follow
    // the seed too. Without a seed the generator is left as it is.
    if (std::string seed = Settings::Current().Get("SEED"); !seed.empty())
        Random::Seed(std::uint64_t(Number(seed, "QUENVAR_SEED")));
    // The sink holds `this`, which is why the destructor has to clear it. It keeps only the first
    // fault and the first error, since later ones are often consequences of those.
    Log::SetSink([this](Log::Level level, std::string_view line) {
        // `fault` belongs to the running command and is cleared by `Run`; `loggedFault` outlives
        // commands until `TakeLoggedProblem` collects it.
        if (level == Log::Level::Fault && !fault) fault = std::string(line);
        if (level == Log::Level::Fault && !loggedFault) loggedFault = std::string(line);
        // A server's failed answer is logged as the game's clients do, but it is the server's doing, and
        // the game goes on: it is no problem of the game's.
        bool serverFailed = line.starts_with("Http error: ") || line.starts_with("Command: ");
        if (level == Log::Level::Error && !loggedError && !serverFailed) loggedError = std::string(line);
        // Indexed by the level's number, so the order here must match the order of `Log::Level`.
        static constexpr const char* Prefixes[] = {"", "warning: ", "error: ", "fault: "};
        std::fprintf(stderr, "%s%.*s\n", Prefixes[int(level)], int(line.size()), line.data());
    });
    Engine::Start(host);
    Music::GameStart::Start();
}

Driver::~Driver() {
    // The sink goes last, so that lines logged while the game quits and the engine stops still
    // reach it.
    Engine::Quit();
    Engine::Stop();
    Log::SetSink({});
}

json Driver::Run(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    std::size_t space = line.find(' ');
    std::string_view name = line.substr(0, space);
    // The rest keeps its inner spaces, which `type` and the commands that take a file name rely
    // on: "type a  b" types both spaces.
    std::string_view rest = space == line.npos ? std::string_view() : line.substr(space + 1);
    // A fault from before this command must not make it fail.
    fault.reset();
    json answer;
    try {
        answer = Command(name, rest);
        // A fault caught by the sink did not stop the command, so it is thrown here to take the
        // same way out as any other failure. The answer the command had built is then replaced by
        // the error.
        if (fault) throw std::runtime_error(*fault);
        answer["ok"] = true;
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
        // Never set back: one failed command decides what `AnyFailed` says from then on.
        failed = true;
    }
    return answer;
}

json Driver::Command(std::string_view name, std::string_view rest) {
    auto args = Split(rest, ' ');
    // Checks for too few arguments only; extra ones are ignored. It has to come before any use of
    // `args` by index.
    auto need = [&](std::size_t count) {
        if (args.size() < count)
            throw std::invalid_argument(fmt::format("{} needs {} arguments", name, count));
    };
    if (name == "wait") {
        need(1);
        Frames(Number(args[0], "a time"));
    } else if (name == "stall") {
        need(1);
        host.Stall(Number(args[0], "a time"));
    } else if (name == "until") {
        need(1);
        double limit = args.size() > 1 ? Number(args[1], "a time") : DefaultUntilSeconds;
        // Looks before each frame, so an object that already shows costs no frame and a limit of 0
        // is a plain test for presence. The time counted is that of the frames, not of the clock.
        for (double waited = 0; !Find(args[0]); waited += HeadlessHost::FrameSeconds) {
            if (waited >= limit)
                throw std::runtime_error(fmt::format("{} did not show in {} s", args[0], limit));
            Frame();
        }
    } else if (name == "tap") {
        need(1);
        Tap(args[0]);
    } else if (name == "down" || name == "move") {
        need(3);
        int finger = Finger(args[0]);
        float x = float(Number(args[1], "x")), y = float(Number(args[2], "y"));
        name == "down" ? host.Down(finger, x, y) : host.Move(finger, x, y);
        // The frame lets the game take in the touch before the answer goes out, so the next
        // command sees its effect. The finger stays down until an `up` for it.
        Frame();
    } else if (name == "up") {
        need(1);
        host.Up(Finger(args[0]));
        Frame();
    } else if (name == "type") {
        host.Type(rest);
        Frame();
    } else if (name == "back") {
        host.Press(Key::Back);
        Frame();
    } else if (name == "pause") {
        host.SendPause();
        Frame();
    } else if (name == "resize") {
        need(2);
        host.Resize({int(Number(args[0], "a width")), int(Number(args[1], "a height"))});
        Frame();
    } else if (name == "resume") {
        host.SendResume();
        Frame();
    } else if (name == "autoplay") {
        need(1);
        double late = args.size() > 1 ? Number(args[1], "a delay") : 0;
        return AutoPlay(Number(args[0], "a time"), late);
    } else if (name == "monkey") {
        need(1);
        // The seed defaults to 1, so a run without one draws the same sequence each time.
        std::uint64_t seed = args.size() > 1 ? std::uint64_t(Number(args[1], "a seed")) : 1;
        return Monkey(*this, seed).Run(std::int64_t(Number(args[0], "a count")));
    } else if (name == "footprint") {
        return Footprint();
    } else if (name == "see") {
        return See(rest);
    } else if (name == "state") {
        return State();
    } else if (name == "record") {
        // The count only makes sure that a name is there. The file name itself is the whole rest,
        // so it may hold spaces.
        need(1);
        auto first = AudioSystem::Current().StartRecording(std::string(rest));
        if (!first) throw std::runtime_error(fmt::format("cannot record to {}", rest));
        return {{"time", *first}};
    } else if (name == "shot") {
        need(1);
        if (!host.Shot(std::string(rest))) throw std::runtime_error(fmt::format("cannot write {}", rest));
    } else {
        throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
    }
    return json::object();
}

std::optional<std::string> Driver::TakeLoggedProblem() {
    // A fault wins over an error even if the error was logged first. Both are cleared, so an error
    // logged beside a fault is not reported by the next call.
    std::optional<std::string> problem = loggedFault ? loggedFault : loggedError;
    loggedFault.reset();
    loggedError.reset();
    return problem;
}

void Driver::Frame() {
    // Work that runs outside the frames takes real time: let it pass, or virtual time would race ahead.
    if (BackgroundWork::Busy() || Http::Current().Pending())
        std::this_thread::sleep_for(std::chrono::duration<double>(HeadlessHost::FrameSeconds));
    host.Step();
}

void Driver::Frames(double seconds) {
    if (seconds < 0) throw std::invalid_argument("a time cannot be negative");
    // The small allowance keeps rounding in the repeated sum from adding a frame. Time is rounded
    // up to whole frames: with frames of 0.02 s, a wait of 0.05 s would run three. A wait of 0
    // runs none.
    for (double done = 0; done + 1e-9 < seconds; done += HeadlessHost::FrameSeconds) Frame();
}

std::optional<Rect> Driver::RectOf(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    // An object with a look of its own is measured by that alone; its children count only when it
    // has none.
    if (auto look = OnScreen::Of(object)) return look->pixels;
    std::optional<Rect> all;
    for (SceneObject* child : object.Children()) {
        auto rect = RectOf(*child);
        if (!rect) continue;
        // Grows the box to hold both: children at (0, 0) and (20, 5), each 10 by 10, give a box at
        // (0, 0) that is 30 wide and 15 high.
        all = all ? Rect::FromCorners(
                        {std::min(all->x, rect->x), std::min(all->y, rect->y)},
                        {std::max(all->Max().x, rect->Max().x), std::max(all->Max().y, rect->Max().y)})
                  : *rect;
    }
    return all;
}

Ref<SceneObject> Driver::Find(std::string_view path) {
    auto names = Split(path, '/');
    if (names.empty()) throw std::invalid_argument("an empty path names nothing");
    Host::Size size = host.PixelSize();
    Rect window{0, 0, float(size.width), float(size.height)};
    // Each name may sit anywhere below the one before it.
    std::function<SceneObject*(SceneObject&, std::size_t)> match = [&](SceneObject& object,
                                                                       std::size_t step) -> SceneObject* {
        if (!object.ActiveInHierarchy()) return nullptr;
        std::size_t next = step;
        if (object.Name() == names[step]) {
            if (step + 1 == names.size()) {
                // The last name counts only on an object that shows inside the window with some
                // area. Otherwise the search goes on among its children for the same name.
                auto rect = RectOf(object);
                if (rect && rect->width > 0 && rect->height > 0 && rect->Overlaps(window)) return &object;
            } else {
                next = step + 1;
            }
        }
        for (SceneObject* child : object.Children()) {
            if (SceneObject* found = match(*child, next)) return found;
            // A match through this object may fail where a later one, not through it, succeeds.
            if (next != step)
                if (SceneObject* found = match(*child, step)) return found;
        }
        return nullptr;
    };
    for (Scene* scene : Scene::All())
        for (SceneObject* root : scene->Roots())
            if (SceneObject* found = match(*root, 0)) return found;
    return {};
}

void Driver::Tap(std::string_view path) {
    auto target = Find(path);
    if (!target) throw std::runtime_error(fmt::format("{} is not on screen", path));
    // `Find` returns only objects that have a rectangle, so this one can be read without a test.
    Vec2 centre = RectOf(*target)->Center();
    // Through real hit testing: whatever the interface has on top at that point is what the finger meets.
    if (auto hit = EventSystem::ObjectAt(centre)) {
        // A hit inside the target, such as a button's label, or on an object that holds the target
        // counts as hitting it. Where the interface has nothing at that point, the tap is sent all
        // the same.
        bool related = hit == target || hit->IsBelow(*target) || target->IsBelow(*hit);
        if (!related) throw std::runtime_error(fmt::format("tapping {} would hit {}", path, PathOf(*hit)));
    }
    host.Down(0, centre.x, centre.y);
    // Press and release fall in separate frames, so the game sees the finger down before it lifts.
    Frame();
    host.Up(0);
    Frame();
}

json Driver::AutoPlay(double seconds, double lateMilliseconds) {
    using namespace Music;
    if (seconds < 0) throw std::invalid_argument("a time cannot be negative");
    auto run = QGameCore::Exists() ? QGameCore::GetInstance().GetSubSys<GamePlaySys>() : Ref<GamePlaySys>();
    // Asked again in each round, as the run can end or the screen change in any frame.
    auto playing = [&run] {
        return run && QGameCore::GetInstance().CurSubSys() == ESubSys::GAMEPLAY_SYS && !run->RunEnded();
    };
    if (!playing()) throw std::runtime_error("no song is being played");
    struct Press {
        Ref<Tile> tile;
        int finger;
    };
    std::vector<Press> held;
    std::vector<int> free;
    // Filled from the highest down because fingers are taken from the back: finger 0 goes first,
    // and one just lifted is the next to be used.
    for (int finger = MaxFinger; finger >= 0; --finger) free.push_back(finger);
    auto isHeld = [&held](const Ref<Tile>& tile) {
        return std::any_of(held.begin(), held.end(), [&](const Press& press) { return press.tile == tile; });
    };
    double late = lateMilliseconds / 1000;
    bool ended = false;
    double played = 0;
    for (; played + 1e-9 < seconds; played += HeadlessHost::FrameSeconds) {
        if (!playing()) {
            ended = true;
            break;
        }
        // A short tile is let go the frame after its touch; a long one once its hold is over.
        for (auto press = held.begin(); press != held.end();) {
            // A tile's reference may have gone empty since the touch; that gives no hold either,
            // and the finger is lifted.
            auto hold = press->tile ? press->tile->Get<LongTile>() : Ref<LongTile>();
            if (!hold || press->tile->WasAddScore() || !hold->IsHold()) {
                host.Up(press->finger);
                free.push_back(press->finger);
                press = held.erase(press);
            } else {
                ++press;
            }
        }
        GamePlaySysSceneMgr* scene = run->SceneMgr();
        auto view = scene && scene->PlayCamera() ? scene->PlayCamera()->Get<Camera>() : Ref<Camera>();
        // The speed must be above zero because each tile's beat is found by dividing by it.
        if (GamePlaySys::currentState == GamePlayState::Play && view && scene->UnitsPerSecond() > 0) {
            // A row lies its note's time in song seconds up the lanes, so it meets the judging line as the
            // camera's climb reaches that time: a finger comes down then, `late` after it.
            double now = run->CameraSongTime();
            auto [first, next] = scene->ShownRows();
            const auto& rows = scene->Tiles();
            for (int row = first; row < next && row < int(rows.size()); ++row) {
                for (const Ref<Tile>& tile : rows[std::size_t(row)]) {
                    if (!tile || !tile->TrueTile() || tile->WasAddScore() || !tile->CheckBottom()) continue;
                    // With all ten fingers down a due tile is passed over and looked at again in
                    // the next frame.
                    if (!tile->Object().ActiveInHierarchy() || isHeld(tile) || free.empty()) continue;
                    double beat = tile->Object().LocalPosition().y / scene->UnitsPerSecond();
                    // At 6 units per second a tile at height 12 has its beat at 2 s; with a delay
                    // of 50 ms it is touched in the first frame where the camera's song time
                    // reaches 2.05 s.
                    if (now + 1e-9 < beat + late) continue;
                    Vec2 pixel = view->WorldToScreen(TouchPoint(*tile));
                    int finger = free.back();
                    free.pop_back();
                    host.Down(finger, pixel.x, pixel.y);
                    held.push_back({tile, finger});
                }
            }
        }
        Frame();
    }
    // No finger stays on the glass between commands.
    if (!held.empty()) {
        for (const Press& press : held) host.Up(press.finger);
        Frame();
    }
    // `ended` asks once more, because the run may have ended in the last frame, after the loop's
    // own test.
    return {{"played", played}, {"ended", ended || !playing()}};
}

json Driver::See(std::string_view path) {
    json objects = json::array();
    Host::Size size = host.PixelSize();
    Rect window{0, 0, float(size.width), float(size.height)};
    Ref<SceneObject> under;
    if (!path.empty()) {
        under = Find(path);
        if (!under) throw std::runtime_error(fmt::format("{} is not on screen", path));
    }
    ForEachObject([&](SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        // The named object itself is listed along with what lies below it; without a path the
        // whole window is.
        if (under && &object != under.Get() && !object.IsBelow(*under)) return;
        auto look = OnScreen::Of(object);
        if (!look || !look->pixels.Overlaps(window)) return;
        json entry = {{"path", PathOf(object)}, {"rect", RectJson(look->pixels)}};
        if (look->text) entry["text"] = *look->text;
        objects.push_back(std::move(entry));
    });
    return {{"objects", std::move(objects)}};
}

json Driver::Footprint() {
    // The tile pools grow to the longest song played so far and stay, as pools should: counted apart.
    auto pools = Music::QGameCore::Exists() ? Music::QGameCore::GetInstance().GetObjectPools().Container()
                                            : Ref<SceneObject>();
    std::int64_t objects = 0, pooled = 0;
    ForEachObject([&](SceneObject& object) {
        // The pools' container counts as pooled too, not only what it holds.
        bool inPool = pools && (&object == pools.Get() || object.IsBelow(*pools));
        ++(inPool ? pooled : objects);
    });
    std::size_t timers = Music::TimerHelper::LiveCount() + Schedule::PendingCount() + Routines::Count() +
                         TweenRunner::Current().Count();
    std::int64_t residentPages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The first field is skipped and the second holds the resident pages, hence the
        // multiplication by the page size below. If the file cannot be read the figure is 0.
        if (std::fscanf(statm, "%*d %" SCNd64, &residentPages) != 1) residentPages = 0;
        std::fclose(statm);
    }
    json footprint = {{"residentBytes", residentPages * sysconf(_SC_PAGESIZE)},
                      {"objects", objects},
                      {"pooled", pooled},
                      {"timers", timers}};
    // Relaxed order is enough, as the count stands alone and no other data is read on the strength
    // of it.
    if (heapInUse) footprint["heapBytes"] = heapInUse->load(std::memory_order_relaxed);
    return footprint;
}

json Driver::State() {
    json state = {{"time", Time::Now()}};
    if (Music::QGameCore::Exists())
        state["screen"] = Music::ToString(Music::QGameCore::GetInstance().CurSubSys());
    // The run's figures are left out when there is no game core or no run, so a reader must not
    // count on these keys.
    if (auto run = Music::QGameCore::Exists()
                       ? Music::QGameCore::GetInstance().GetSubSys<Music::GamePlaySys>()
                       : Ref<Music::GamePlaySys>()) {
        state["playState"] = Music::ToString(Music::GamePlaySys::currentState);
        state["score"] = run->CurrentScore();
        state["stars"] = run->CurrentStar();
        state["notes"] = run->CurrentNodeCount();
        state["combo"] = run->PerfectCount();
        // The song time is read only when the run has a scene manager; until then it is given as
        // 0.
        state["cameraTime"] = run->SceneMgr() ? run->CameraSongTime() : 0.0;
    }
    auto& data = Music::Data::StaticData::Current();
    if (data.userData) state["player"] = Music::Data::RecordJson::ToJson(*data.userData);
    if (data.userLibraryData) state["library"] = Music::Data::RecordJson::ToJson(*data.userLibraryData);
    return state;
}

}  // namespace Quenvar
