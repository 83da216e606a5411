#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>

#include "engine/scene/Ref.h"

namespace Quenvar {

class Driver;
class SceneObject;

/// A player who does anything at all, at random from a seed: taps on what shows and anywhere, drags,
/// several fingers, the back key, going to the background, stalled frames, typing, and the device's date
/// moved. After every action it checks that nothing faulted, that no balance went below zero, and that
/// the player is never stuck: whenever the tab bar has been out of reach for a while, the back key and
/// the visible ways out must bring it back within a few tries. It drives whatever screen is up, knowing
/// only the tab bar's name and what a way out is called.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);

    /// Does `actions` actions; throws at the first find, with the actions that led to it.
    nlohmann::json Run(std::int64_t actions);

private:
    void Act();
    void Tap();
    void Drag();
    void Fingers();
    void TypeText();
    void MoveDate();
    void Note(std::string action);
    void Frame();

    /// Throws when anything faulted or a balance is below zero.
    void Check();
    /// Whether the tab bar shows with nothing over it.
    bool TabBarInReach();
    /// What a tap at the object's centre meets, if it shows at all.
    Ref<SceneObject> HitAtCentre(SceneObject& object);
    /// Whether a tap at its centre would meet it, and not something over it.
    bool InReach(SceneObject& object);
    /// What a tap at the object's centre would meet instead, for the report of a find.
    std::string CoverOf(SceneObject& object);
    /// Brings the tab bar back by the back key and visible ways out, or throws.
    void Escape();
    [[noreturn]] void Find(const std::string& what);

    Driver& driver;
    std::mt19937_64 random;
    /// The latest actions, for the report of a find.
    std::deque<std::string> recent;
    std::int64_t done = 0;
    int sinceTabBar = 0;
    std::int64_t escapes = 0;
    std::int64_t dateShift = 0;
    std::int64_t frames = 0;
    /// Actions by the screen they ended on.
    std::map<std::string, std::int64_t> screens;
};

}  // namespace Quenvar
