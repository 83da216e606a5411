#pragma once

#include <vector>

#include "data/tables/LocalDataMapBase.h"

namespace Quenvar::Music::Data {

/// A table whose rows are kept in file order. Repeated ids are allowed; lookups find the first.
template <class Row>
class ListDataMap : public LocalDataMapBase {
public:
    void SetMap(std::span<const std::string_view> rows) override {
        datas.clear();
        ForEachRow(rows, [this](std::string_view line) {
            Row row;
            row.InitWithStr(line, ';');
            datas.push_back(std::move(row));
        });
    }

    std::vector<Row> datas;

protected:
    /// The first row that `matches`, or null.
    template <class Predicate>
    const Row* FindFirst(Predicate matches) const {
        for (const Row& row : datas) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    const Row* FindFirstWithId(int id) const {
        return FindFirst([id](const Row& row) { return row.id == id; });
    }
};

}  // namespace Quenvar::Music::Data
