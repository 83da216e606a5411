#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Quenvar {

/// The player's small settings and flags: named strings, integers and floats, kept in one file that is
/// read when the store opens and replaced whole when it is saved. Keys and values are any UTF-8 text.
///
/// Changes are written by `Save()`, which the game calls after a change that must survive a crash, and
/// again when the store closes at quit. A value read with the wrong type reads as the fallback, as does a
/// missing one. Main thread only.
class Preferences {
public:
    /// The store kept in `file`. A missing file is an empty store. So is a damaged one, which is logged and
    /// kept beside as "<file>.damaged", so that the next save does not destroy it unseen.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Saves what has changed since the last save.
    ~Preferences();

    /// The game's store: "preferences.json" in the storage folder of the current settings, opened on first
    /// use and saved and closed when the engine shuts down.
    static Preferences& Current();

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    /// Text that is not valid UTF-8 has its bad bytes replaced by U+FFFD, in keys and values alike.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    /// A value that is not a finite number is not kept across runs.
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store to its file when it has changed; returns whether the file now holds it.
    bool Save();

    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<std::string, int, float>;

    void Put(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace Quenvar
