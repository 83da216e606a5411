/*
 * Keeps typed settings in a map that is loaded from a JSON file on construction and written back
 * as a whole. Changes go to memory and set a flag; saving does nothing while the flag is clear,
 * and the destructor saves once more. Keys are brought to valid UTF-8 both when stored and when
 * looked up, so the same raw key finds its entry again.
 */
#include "engine/io/Preferences.h"

#include <utf8proc.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>

#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"

namespace Quenvar {
namespace {

using Json = nlohmann::json;

constexpr const char* FileName = "preferences.json";

// Walks one code point at a time; a result of zero or less marks a bad sequence. Empty text is
// valid.
bool IsUtf8(std::string_view text) {
    auto at = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto end = at + text.size();
    while (at < end) {
        utf8proc_int32_t codepoint;
        utf8proc_ssize_t length = utf8proc_iterate(at, end - at, &codepoint);
        if (length <= 0) return false;
        at += length;
    }
    return true;
}

/// `text` as valid UTF-8, its bad bytes replaced, so that what is kept is what the file will hold.
std::string ValidUtf8(std::string_view text) {
    if (IsUtf8(text)) return std::string(text);
    // The JSON writer replaces the bad bytes while dumping, and parsing the result undoes the
    // quoting and escapes.
    std::string dumped = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    return Json::parse(dumped).get<std::string>();
}

/// Holds the game's store for `Shared`, which makes things by their default constructor.
struct GameStore {
    // The folder is read from the settings once, when the store is first made; a later change of
    // settings does not move it.
    Preferences store{Settings::Current().DataDir() / FileName};
};

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    std::optional<std::string> text = Files::Read(this->file);
    if (!text) return;
    // With exceptions off, a failed parse gives a discarded value. That is not an object, so it
    // takes the same branch as valid JSON of another shape, such as an array.
    Json document = Json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        std::filesystem::path aside = this->file;
        aside += ".damaged";
        Log::Error("the preferences in {} are damaged and read as defaults; the file is kept as {}",
                   this->file.string(), aside.string());
        // This writes a copy. The original stays in place until a later change is saved over it.
        Files::ReplaceWhole(aside, *text);
        return;
    }
    // Values that fit none of the three types are left out of the map, so the next save that
    // writes also removes them from the file. An integer such as 3000000000 is dropped because it
    // exceeds INT_MAX.
    for (auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value >= INT_MIN && value <= INT_MAX) {
            values.emplace(key, value.get<int>());
        } else if (value.is_number_float()) {
            values.emplace(key, value.get<float>());
        } else {
            Log::Warning("preference {} in {} holds {}, and is dropped", key, this->file.string(),
                         value.dump());
        }
    }
}

Preferences::~Preferences() {
    Save();
}

Preferences& Preferences::Current() {
    return Shared<GameStore>().store;
}

// A key that is not valid UTF-8 is repaired and looked up again; the repaired key passes the
// check, so this recurses at most once. A value of another type gives null like a missing one:
// after SetInt("volume", 5), GetFloat("volume") returns its fallback.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    if (!IsUtf8(key)) return Find<T>(ValidUtf8(key));
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

void Preferences::Put(std::string_view key, Value value) {
    std::string name = ValidUtf8(key);
    auto found = values.find(name);
    // Equality covers the held type as well, so replacing int 1 with float 1 counts as a change.
    // Setting an equal value does not cause a write.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::move(name), std::move(value));
    changed = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, ValidUtf8(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

bool Preferences::HasKey(std::string_view key) const {
    if (!IsUtf8(key)) return HasKey(ValidUtf8(key));
    return values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // Repaired as in Put, or an entry stored under a repaired key could not be deleted by its raw
    // one.
    if (!IsUtf8(key)) return DeleteKey(ValidUtf8(key));
    auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    changed = true;
}

void Preferences::DeleteAll() {
    if (values.empty()) return;
    values.clear();
    changed = true;
}

bool Preferences::Save() {
    if (!changed) return true;
    Json document = Json::object();
    for (const auto& entry : values) {
        const auto& key = entry.first;
        std::visit(
            [&](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, float>) {
                    // JSON has no form for NaN or infinity. Returning leaves only the lambda, so
                    // the entry is skipped and the loop goes on.
                    if (!std::isfinite(held)) return;
                }
                // The type survives the round trip because a whole float is written with a
                // fraction: 2 becomes 2.0 and loads as a float again.
                document[key] = held;
            },
            entry.second);
    }
    // One entry a line, so that a person can read the file and a diff of it.
    if (!Files::ReplaceWhole(file, document.dump(1, '\t', false, Json::error_handler_t::replace) + "\n"))
        return false;
    // Cleared only after a successful write, so a failed save is tried again by the next call or
    // by the destructor.
    changed = false;
    return true;
}

}  // namespace Quenvar
