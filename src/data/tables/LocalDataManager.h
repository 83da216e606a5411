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

/// Loads the eleven design tables once at start-up, one per `Step`, and hands them out by type.
class LocalDataManager {
public:
    /// The text of a table by its file name ("shopconfig"), or nothing when its package cannot be found
    /// or opened. The resource manager provides it, downloaded copy first.
    using TextSource = std::function<std::optional<std::string>(std::string_view tableName)>;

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

    const std::vector<Failure>& Failures() const { return failures; }

private:
    const LocalDataMapBase* Find(std::type_index type) const;
    void Fail(std::string_view table, int line, std::string message);

    std::map<std::type_index, std::unique_ptr<LocalDataMapBase>> mapDataDic;
    TextSource textSource;
    bool startLoad = false;
    std::size_t nextTable = 0;
    int configLoadedCount = 0;
    std::vector<Failure> failures;
};

}  // namespace Quenvar::Music::Data
