/*
 * Checks the text of a design table against the build's own rules. One list of headers serves
 * twice: a table's first line must equal its header, and the header split at ';' gives the column
 * count and the names that messages quote. Lint walks the rows and collects problems rather than
 * stopping at the first, while a table name that is not in the list throws.
 */
#include "Tables.h"

#include <stdexcept>

#include <fmt/format.h>
#include <utf8proc.h>

#include "data/tables/LocalDataManager.h"
#include "data/tables/TableText.h"

namespace Quenvar::Content::Tables {
namespace {

namespace TableText = Music::Data::TableText;

struct Columns {
    std::string_view table;
    std::string_view header;
};

/// The game reads cells by position and never looks at the header, so the names live here alone.
constexpr Columns kColumns[] = {
    {"levelconfig", "level;exp"},
    {"playrewardconfig", "star;gold;exp"},
    {"playgiftconfig", "id;rate;rewardType;rewardCount"},
    {"shopconfig", "id;shopType;name;value;costType;costValue;pack_string"},
    {"adsrewardconfig", "id;rewardType;rewardValue"},
    {"dailyrewardconfig", "id;rewardType;rewardValue"},
    {"gamealbumconfig", "id;albumName;singer;albumImage;albumBanner;costType;costValue"},
    {"gamesongconfig",
     "id;songName;albumID;authur;audioName;songImage;unlockLevel;unlockType;unlockCost;unlockValue;"
     "difficultLevel"},
    {"purchaselevelconfig", "level;costType;costValue"},
    {"localisitionconfig", "key;en_value;vi_value"},
    {"spinbonusconfig", "id;rewardType;rewardValue;rewardRate"},
};

// Steps through the text one code point at a time: utf8proc_iterate gives the bytes it used, such
// as 2 for "à", or a negative error. Empty text is valid.
bool ValidUtf8(std::string_view text) {
    auto* at = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t codepoint = 0;
        utf8proc_ssize_t length = utf8proc_iterate(at, left, &codepoint);
        if (length <= 0) return false;
        at += length;
        left -= length;
    }
    return true;
}

}  // namespace

// A table added to the game's list needs a row in kColumns too, or Header, and with it Lint,
// throws for its name.
std::span<const std::string_view> Names() {
    return Music::Data::LocalDataManager::FileNames();
}

std::string Header(std::string_view name) {
    for (const auto& columns : kColumns)
        if (columns.table == name) return std::string(columns.header);
    throw std::runtime_error(fmt::format("there is no design table named {}", name));
}

std::vector<Problem> Lint(std::string_view name, std::string_view text) {
    // Looked up before the test for empty text, so an unknown name throws whatever the text is.
    std::string header = Header(name);
    std::vector<Problem> problems;
    if (text.empty()) return problems;  // the game's reader refuses it
    auto columns = TableText::SplitCells(header, ';');
    auto lines = TableText::Lines(text);
    if (lines[0] != header) problems.push_back({1, fmt::format("the header should read \"{}\"", header)});

    for (std::size_t i = 1; i < lines.size(); ++i) {
        int line = static_cast<int>(i + 1);
        std::string_view content = lines[i];
        if (!ValidUtf8(content)) {
            problems.push_back({line, "the line is not valid UTF-8"});
            // A line with broken bytes gets this one problem, and the messages below never quote
            // its cells.
            continue;
        }
        if (content.find('\r') != content.npos) {
            problems.push_back({line, "the line ends in a carriage return, which text cells would keep"});
            continue;
        }
        // With the two columns of levelconfig, "1;2;3" gives three cells and a problem. A row with
        // too few cells passes here. The loop over cells stops at the shorter count, since an
        // extra cell has no column name to print.
        auto cells = TableText::SplitCells(content, ';');
        // The game reads the cells it knows and ignores the rest, which is how a stray ';' shifts a
        // row's meaning without a word.
        if (cells.size() > columns.size())
            problems.push_back({line, fmt::format("the row has {} cells, the table reads {}: a ';' too many?",
                                                  cells.size(), columns.size())});
        // Text cells keep their blanks, so a picture or a text key would not be found.
        for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c)
            if (cells[c] != TableText::Trim(cells[c]))
                problems.push_back(
                    {line, fmt::format("{} \"{}\" has blanks at an end", columns[c], cells[c])});
    }
    return problems;
}

}  // namespace Quenvar::Content::Tables
