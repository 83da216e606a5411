#pragma once

#include <set>
#include <string>
#include <vector>

#include "GameTables.h"

/// Checks that go across the tables and the rest of the content: an economy that adds up and rows that
/// all lead somewhere.
namespace Quenvar::Content::Economy {

struct Content {
    GameTables tables;                  ///< all eleven, read by the game without a problem
    std::set<int> songs;                ///< ids that have a score
    std::set<std::string> songCovers;   ///< picture names under images/songs/, such as "swan.png"
    std::set<std::string> albumCovers;  ///< the same under images/albums/, banners included
};

struct Problem {
    std::string table;  ///< the table's name; empty for content outside the tables
    int line = 0;
    std::string message;
};

std::vector<Problem> Check(const Content& content);

}  // namespace Quenvar::Content::Economy
