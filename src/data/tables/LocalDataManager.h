#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/tables/LocalDataMapBase.h"

namespace Quenvar::Music::Data {

/// The two copies of a table, in the order in which they are tried.
enum class TableCopy {
    /// The package under the asset root, which a download may have brought or damaged.
    Downloaded,
    /// The package installed with the game.
    BuiltIn,
};

/// Loads the eleven design tables once at start-up, one per `Step`, and hands them out by type. Each
/// table is read from its downloaded copy when there is one; a copy that does not read (no text, an empty
/// text, rows that do not parse) is logged and the built-in copy is read in its place.
class LocalDataManager {
public:
    /// What one copy of a table gave: whether that copy exists, and its text when its package opened and
    /// held the text named like the table.
    struct CopyText {
        bool found = false;
        std::optional<std::string> text;
    };
    /// One copy of a table by its file name ("shopconfig"). The resource manager provides it.
    using TextSource = std::function<CopyText(std::string_view tableName, TableCopy copy)>;

    /// A table that did not load: its file name, the 1-based line at fault (0 for none) and why.
    struct Failure {
        std::string table;
        int line = 0;
        std::string message;
    };

    static LocalDataManager& GetInstance();

    /// The file names in loading order.
    static std::span<const std::string_view> FileNames();

    void SetTextSource(TextSource source);

    /// Starts loading; later calls do nothing.
    void StartLoadConfig();

    /// Loads the next table, if loading has started and one is left. The boot screen calls it once a
    /// frame, so no two tables load in the same frame.
    void Step();

    /// The tables still to report, loaded or failed: 0 before loading, then 11 down to 0.
    static int ConfigLoadedCount();
    /// Whole-number quotient of the count by the number of tables.
    static float ConfigLoadedCountPercent();

    /// The loaded table of class `T`, or null before it has loaded or when it failed.
    template <class T>
    const T* GetDataMap() const {
        return static_cast<const T*>(Find(typeid(T)));
    }
    template <class T>
    static const T* GetLocalDataMap() {
        return GetInstance().GetDataMap<T>();
    }

    /// Reads one table's text and registers the table when every row reads; either way the table has
    /// reported. An empty or absent text gives no table.
    void OnTextFileLoaded(std::string_view fileName, std::optional<std::string_view> text);

    /// The tables that no copy of loaded, in loading order.
    const std::vector<Failure>& Failures() const { return failures; }

private:
    const LocalDataMapBase* Find(std::type_index type) const;
    /// Registers the table read from `text`; nothing, or why it does not read.
    std::optional<Failure> Read(std::string_view fileName, std::optional<std::string_view> text);
    void Fail(Failure failure);

    std::map<std::type_index, std::unique_ptr<LocalDataMapBase>> mapDataDic;
    TextSource textSource;
    bool startLoad = false;
    std::size_t nextTable = 0;
    int configLoadedCount = 0;
    std::vector<Failure> failures;
};

}  // namespace Quenvar::Music::Data
