/*
 * Turns a level into JSON text and back, and decides whether a level can be played. Reading goes
 * from the root object down to the single notes; a bad member throws `BadLevel`, which `Parse`
 * turns into an empty result with a reason. The same playability check ends every read, so a
 * parsed level has notes in order and a usable size scale.
 */
#include "data/level/LevelFile.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/io/Files.h"

namespace Quenvar::Music::LevelFile {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

/// A malformed member; caught at the top and turned into a failed parse.
struct BadLevel : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The float as the double that its shortest decimal form names, so that the writer prints "0.325" and
/// not the float's exact binary value, and the reader gets the same float back.
double Shortest(float value) {
    // The float nearest to 0.325 is about 0.324999988 as a double. Formatting the float gives
    // "0.325", and reading that as a double gives the number that the JSON writer prints as 0.325.
    std::string text = fmt::format("{}", value);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

// Null means that the member is missing, which the readers take as "keep the default". A member
// that is present with the JSON value null is found, and then refused as the wrong kind.
const Json* Member(const Json& object, const char* name) {
    auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

void ReadFloat(const Json& object, const char* name, float& into) {
    const Json* member = Member(object, name);
    if (!member) return;
    if (!member->is_number()) throw BadLevel(fmt::format("\"{}\" is not a number", name));
    double value = member->get<double>();
    // Checked while still a double, since converting a value beyond the float range, such as 1e39,
    // is undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw BadLevel(fmt::format("\"{}\" is out of range", name));
    into = float(value);
}

void ReadInt(const Json& object, const char* name, std::int32_t& into) {
    const Json* member = Member(object, name);
    if (!member) return;
    // A number written with a fraction, even 2.0, is refused here.
    if (!member->is_number_integer()) throw BadLevel(fmt::format("\"{}\" is not an integer", name));
    // The JSON library keeps non-negative integers as unsigned. They are compared as such, because
    // 18446744073709551615 read as a signed number would turn into -1 and pass.
    bool inRange = member->is_number_unsigned()
                       ? member->get<std::uint64_t>() <= INT32_MAX
                       : member->get<std::int64_t>() >= INT32_MIN && member->get<std::int64_t>() <= INT32_MAX;
    if (!inRange) throw BadLevel(fmt::format("\"{}\" is out of range", name));
    std::int64_t value = member->get<std::int64_t>();
    into = std::int32_t(value);
}

const Json& RequireObject(const Json& value, const char* what) {
    if (!value.is_object()) throw BadLevel(fmt::format("{} is not an object", what));
    return value;
}

Node ReadNode(const Json& value) {
    RequireObject(value, "a note");
    Node node;
    // Read as a plain integer that starts from the model's default, and cast to the enumeration
    // only once it is known to be one of the two kinds.
    std::int32_t type = std::int32_t(node.type);
    ReadInt(value, "type", type);
    if (type != std::int32_t(NodeType::ShortTile) && type != std::int32_t(NodeType::LongTile))
        throw BadLevel(fmt::format("note type {} is neither short nor long", type));
    node.type = NodeType(type);
    ReadFloat(value, "startTime", node.startTime);
    ReadFloat(value, "posY", node.posY);
    ReadFloat(value, "size", node.size);
    ReadInt(value, "score", node.score);
    return node;
}

// Missing members are tolerated while reading, but the final check still refuses a level left
// without notes or with the default `defaultSize` of 0, so those two are needed in practice.
Level ReadLevel(const Json& root) {
    RequireObject(root, "the level");
    Level level;
    if (const Json* songData = Member(root, "songData")) {
        RequireObject(*songData, "\"songData\"");
        ReadInt(*songData, "ID", level.songData.ID);
        ReadInt(*songData, "tickPerTile", level.songData.tickPerTile);
        ReadFloat(*songData, "speedCrown", level.songData.speedCrown);
        ReadFloat(*songData, "tolerance", level.songData.tolerance);
    }
    if (const Json* notes = Member(root, "noteData")) {
        if (!notes->is_array()) throw BadLevel("\"noteData\" is not a list");
        level.noteData.reserve(notes->size());
        for (const Json& note : *notes) level.noteData.push_back(ReadNode(note));
    }
    ReadFloat(root, "defaultSize", level.defaultSize);
    if (std::optional<std::string> fault = Unplayable(level)) throw BadLevel(*fault);
    return level;
}

}  // namespace

std::optional<std::string> Unplayable(const Level& level) {
    // The play screen reads the last note and divides by the size scale.
    if (level.noteData.empty()) return "the level has no notes";
    // Written as a negated comparison so that NaN, which is not above 0 either, is refused too.
    if (!(level.defaultSize > 0)) return fmt::format("\"defaultSize\" {} is not above 0", level.defaultSize);
    // The rows are laid out and met in the order of the list, which nothing sorts: a note behind the one
    // before it, before the song's start or of a negative length is never reached, and the run never ends.
    float previous = 0;
    // Equal positions are allowed, so notes may share a row. Positions 0, 1.5, 1.5 pass; 0, 1.5, 1
    // fail at note 3, counted from 1 in the message.
    for (std::size_t i = 0; i < level.noteData.size(); ++i) {
        const Node& note = level.noteData[i];
        if (note.posY < 0) return fmt::format("note {} lies before the start, at {}", i + 1, note.posY);
        if (note.posY < previous)
            return fmt::format("note {} at {} comes before the note ahead of it, at {}", i + 1, note.posY,
                               previous);
        if (note.size < 0) return fmt::format("note {} has a negative length, {}", i + 1, note.size);
        previous = note.posY;
    }
    return std::nullopt;
}

std::optional<Level> Parse(std::string_view text, std::string* why) {
    // With exceptions turned off, broken text gives a discarded value, which is then reported
    // through the same path as other faults.
    Json root = Json::parse(text, nullptr, false);
    try {
        if (root.is_discarded()) throw BadLevel("the text is not JSON");
        return ReadLevel(root);
    } catch (const BadLevel& error) {
        // `why` is written only on failure; after a success it still holds whatever the caller had
        // in it.
        if (why) *why = error.what();
        return std::nullopt;
    }
}

std::string Write(const Level& level) {
    // The ordered JSON type keeps members as they are inserted, so the order of these assignments
    // is the order in the file. The plain type would sort them by name.
    OrderedJson songData;
    songData["ID"] = level.songData.ID;
    songData["tickPerTile"] = level.songData.tickPerTile;
    songData["speedCrown"] = Shortest(level.songData.speedCrown);
    songData["tolerance"] = Shortest(level.songData.tolerance);

    OrderedJson notes = OrderedJson::array();
    for (const Node& node : level.noteData) {
        OrderedJson note;
        note["type"] = std::int32_t(node.type);
        note["startTime"] = Shortest(node.startTime);
        note["posY"] = Shortest(node.posY);
        note["size"] = Shortest(node.size);
        note["score"] = node.score;
        notes.push_back(std::move(note));
    }

    OrderedJson root;
    root["songData"] = std::move(songData);
    root["noteData"] = std::move(notes);
    root["defaultSize"] = Shortest(level.defaultSize);
    return root.dump();
}

bool WriteFile(const std::filesystem::path& path, const Level& level) {
    // Checked before the file is touched, so a failed generation cannot replace a good level with
    // an empty one.
    if (level.noteData.empty()) {
        Log::Warning("level {} has no notes; {} is left as it was", level.songData.ID, path.string());
        return false;
    }
    return Files::ReplaceWhole(path, Write(level) + "\n");
}

}  // namespace Quenvar::Music::LevelFile
