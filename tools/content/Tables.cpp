#include "Tables.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <regex>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace Quenvar::Content::Tables {
namespace {

enum class Cell { Int, Float, Text, TrimmedText, Enum };

struct Enumeration {
    std::string_view name;
    std::vector<std::pair<std::string_view, int>> members;
};

const Enumeration kRewardType{"RewardType",
                              {{"RewardType_Exp", 0},
                               {"RewardType_Gold", 1},
                               {"RewardType_Diamon", 2},
                               {"RewardType_Life", 3},
                               {"RewardType_Energy", 6}}};
const Enumeration kShopType{
    "ShopType", {{"ShopType_Gold", 0}, {"ShopType_Life", 1}, {"ShopType_Diamon", 2}, {"ShopType_Energy", 7}}};
const Enumeration kCostType{
    "CostType", {{"CostType_Gold", 0}, {"CostType_Diamon", 1}, {"CostType_Ads", 3}, {"CostType_Free", 4}}};
const Enumeration kUnlockType{
    "SongUnlockType",
    {{"SongUnlockType_Level", 0}, {"SongUnlockType_Purchase", 1}, {"SongUnlockType_WatchAds", 3}}};

struct Column {
    std::string_view name;
    Cell cell;
    const Enumeration* enumeration = nullptr;
    bool anyCase = false;     ///< the one enumeration cell read without regard to letter case
    bool mayBeEmpty = false;  ///< an empty enumeration cell takes a default
};

struct Schema {
    std::string_view name;
    std::vector<Column> columns;
    bool uniqueFirst = false;       ///< the first column is a key that may not repeat
    bool stopsWithoutCost = false;  ///< the level-price row ends after an empty cost type
};

Column Int(std::string_view name) {
    return {name, Cell::Int};
}
Column Float(std::string_view name) {
    return {name, Cell::Float};
}
Column Text(std::string_view name) {
    return {name, Cell::Text};
}
Column Of(std::string_view name, const Enumeration& e, bool anyCase = false, bool mayBeEmpty = false) {
    return {name, Cell::Enum, &e, anyCase, mayBeEmpty};
}

const std::vector<Schema>& Schemas() {
    static const std::vector<Schema> schemas{
        {"levelconfig", {Int("level"), Int("exp")}},
        {"playrewardconfig", {Int("star"), Int("gold"), Int("exp")}},
        {"playgiftconfig", {Int("id"), Int("rate"), Of("rewardType", kRewardType, true), Int("rewardCount")}},
        {"shopconfig",
         {Int("id"),
          Of("shopType", kShopType),
          Text("name"),
          Int("value"),
          Of("costType", kCostType),
          Float("costValue"),
          {"pack_string", Cell::TrimmedText}}},
        {"adsrewardconfig", {Int("id"), Of("rewardType", kRewardType), Int("rewardValue")}},
        {"dailyrewardconfig", {Int("id"), Of("rewardType", kRewardType), Int("rewardValue")}},
        {"gamealbumconfig",
         {Int("id"), Text("albumName"), Text("singer"), Text("albumImage"), Text("albumBanner"),
          Of("costType", kCostType), Float("costValue")}},
        {"gamesongconfig",
         {Int("id"), Text("songName"), Int("albumID"), Text("authur"), Text("audioName"), Text("songImage"),
          Int("unlockLevel"), Of("unlockType", kUnlockType, false, true),
          Of("unlockCost", kCostType, false, true), Float("unlockValue"), Int("difficultLevel")},
         true},
        {"purchaselevelconfig",
         {Int("level"), Of("costType", kCostType, false, true), Float("costValue")},
         false,
         true},
        {"localisitionconfig", {Text("key"), Text("en_value"), Text("vi_value")}, true},
        {"spinbonusconfig",
         {Int("id"), Of("rewardType", kRewardType), Int("rewardValue"), Int("rewardRate")}},
    };
    return schemas;
}

const Schema& SchemaOf(std::string_view name) {
    for (const auto& schema : Schemas())
        if (schema.name == name) return schema;
    throw std::runtime_error(fmt::format("there is no design table named {}", name));
}

std::string_view Trim(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<long> ParseInt(std::string_view cell) {
    auto text = Trim(cell);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return value;
}

std::optional<double> ParseFloat(std::string_view cell) {
    std::string text;
    for (char c : Trim(cell))
        if (c != ',') text += c;  // the game skips thousands separators
    static const std::regex number(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    if (!std::regex_match(text, number)) return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

/// The declared member that the cell names, or nothing.
std::optional<std::string_view> Member(const Column& column, std::string_view cell) {
    auto text = Trim(cell);
    for (auto [name, value] : column.enumeration->members)
        if (text == name || (column.anyCase && SameIgnoringCase(text, name))) return name;
    if (auto number = ParseInt(text))
        for (auto [name, value] : column.enumeration->members)
            if (value == *number) return name;
    return std::nullopt;
}

bool ValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0 || i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += extra + 1;
    }
    return true;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        auto end = text.find(separator, start);
        pieces.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

size_t Table::Column(std::string_view column) const {
    const auto& columns = SchemaOf(name).columns;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == column) return i;
    throw std::runtime_error(fmt::format("{} has no column {}", name, column));
}

bool Table::Has(const Row& row, std::string_view column) const {
    return Column(column) < row.cells.size();
}

long Table::Int(const Row& row, std::string_view column) const {
    if (!Has(row, column)) return 0;
    return ParseInt(row.cells[Column(column)]).value_or(0);
}

double Table::Float(const Row& row, std::string_view column) const {
    if (!Has(row, column)) return 0;
    return ParseFloat(row.cells[Column(column)]).value_or(0);
}

std::string Table::Text(const Row& row, std::string_view column) const {
    if (!Has(row, column)) return {};
    return row.cells[Column(column)];
}

std::string Table::Enum(const Row& row, std::string_view column) const {
    if (!Has(row, column)) return {};
    const auto& schema = SchemaOf(name).columns[Column(column)];
    return std::string(Member(schema, row.cells[Column(column)]).value_or(""));
}

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& schema : Schemas()) list.emplace_back(schema.name);
        return list;
    }();
    return names;
}

std::string Header(std::string_view name) {
    std::string header;
    for (const auto& column : SchemaOf(name).columns) {
        if (!header.empty()) header += ';';
        header += column.name;
    }
    return header;
}

Table Parse(std::string_view name, std::string_view text, std::vector<Problem>& problems) {
    const Schema& schema = SchemaOf(name);
    Table table{std::string(name), {}};
    if (text.empty()) {
        problems.push_back({0, "the table is empty; the game would not load it"});
        return table;
    }
    if (!ValidUtf8(text)) problems.push_back({0, "the text is not valid UTF-8"});
    if (text.back() == '\n') text.remove_suffix(1);
    auto lines = Split(text, '\n');
    if (lines[0] != Header(name))
        problems.push_back({1, fmt::format("the header should read \"{}\"", Header(name))});

    std::set<std::string> keys;
    for (size_t i = 1; i < lines.size(); ++i) {
        int line = static_cast<int>(i + 1);
        const std::string& content = lines[i];
        if (content.find('\r') != std::string::npos) {
            problems.push_back({line, "the line ends in a carriage return, which text cells would keep"});
            continue;
        }
        Row row{line, Split(content, ';')};
        size_t needed = schema.columns.size();
        if (schema.stopsWithoutCost && row.cells.size() >= 2 && Trim(row.cells[1]).empty()) needed = 2;
        if (row.cells.size() < needed) {
            problems.push_back({line, content.empty()
                                          ? std::string("an empty line is a row, and a short one")
                                          : fmt::format("the row has {} cells, the table reads {}",
                                                        row.cells.size(), needed)});
            continue;
        }
        if (row.cells.size() > needed) {
            problems.push_back({line, fmt::format("the row has {} cells, the table reads {}: a ';' too many?",
                                                  row.cells.size(), needed)});
            continue;
        }
        for (size_t c = 0; c < needed; ++c) {
            const Column& column = schema.columns[c];
            const std::string& cell = row.cells[c];
            switch (column.cell) {
                case Cell::Int:
                    if (!Trim(cell).empty() && !ParseInt(cell))
                        problems.push_back(
                            {line, fmt::format("{} \"{}\" is not a whole number", column.name, cell)});
                    break;
                case Cell::Float:
                    if (!Trim(cell).empty() && !ParseFloat(cell))
                        problems.push_back(
                            {line, fmt::format("{} \"{}\" is not a number", column.name, cell)});
                    break;
                case Cell::Enum:
                    if (Trim(cell).empty()) {
                        if (!column.mayBeEmpty)
                            problems.push_back({line, fmt::format("{} is empty", column.name)});
                    } else if (!Member(column, cell)) {
                        std::string names;
                        for (auto [member, value] : column.enumeration->members)
                            names += fmt::format("{}{}", names.empty() ? "" : ", ", member);
                        problems.push_back({line, fmt::format("{} \"{}\" is not a {} ({})", column.name, cell,
                                                              column.enumeration->name, names)});
                    }
                    break;
                case Cell::Text:
                case Cell::TrimmedText:
                    if (cell != Trim(cell))
                        problems.push_back(
                            {line, fmt::format("{} \"{}\" has blanks at an end", column.name, cell)});
                    break;
            }
        }
        if (schema.uniqueFirst && !keys.insert(row.cells[0]).second)
            problems.push_back(
                {line, fmt::format("{} {} is already in the table", schema.columns[0].name, row.cells[0])});
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace Quenvar::Content::Tables
