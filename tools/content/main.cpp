// quenvar-content: builds the game's built-in content from its text sources.
//
//   quenvar-content table SOURCE.txt PACKAGE
//       reads one design table with the game's reader, checks its columns, and packs it as PACKAGE
//       holding "<name>.txt"
//   quenvar-content check --configs DIR --songs DIR --covers DIR --stamp FILE
//       checks the tables against each other and against the scores and covers, then touches FILE
//   quenvar-content level --score ABC --midi MID --audio OGG --songs-table TXT --lead-in S --out PACKAGE
//       makes the level of a rendered score and packs it with its audio as "<id>.ogg" and "<id>.json"
//   quenvar-content pack PACKAGE NAME=FILE...
//       packs files under the given names
//
// Problems are printed as "file:line: message", and any problem fails the command.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include "Economy.h"
#include "GameTables.h"
#include "Levels.h"
#include "Midi.h"
#include "Package.h"
#include "Tables.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;
using namespace Quenvar::Content;

namespace {

/// Raised for a problem already described on the error stream.
struct Reported {};

std::string ReadOrFail(const fs::path& path) {
    auto bytes = Quenvar::Files::Read(path);
    if (!bytes) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    return *bytes;
}

/// The value after `--name`, which the command must have.
std::string Option(const std::vector<std::string>& args, const std::string& name) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--" + name) return args[i + 1];
    throw std::runtime_error(fmt::format("--{} is missing", name));
}

/// Reads a table into `tables` as the game would, printing every problem with its file and line.
void ReadTable(GameTables& tables, const fs::path& source, bool& failed) {
    auto problems = tables.Read(source.stem().string(), ReadOrFail(source));
    for (const auto& problem : problems)
        fmt::print(stderr, "{}:{}: {}\n", source.string(), problem.line, problem.message);
    failed = failed || !problems.empty();
}

int Table(const std::vector<std::string>& args) {
    if (args.size() != 2) throw std::runtime_error("table takes a source and a package");
    fs::path source = args[0];
    GameTables tables;
    bool failed = false;
    ReadTable(tables, source, failed);
    if (failed) throw Reported{};
    Package::Write(args[1], {{source.stem().string() + ".txt", ReadOrFail(source)}});
    return 0;
}

/// The song id that a score's file name starts with: "07-minuet.abc" is song 7.
std::optional<int> SongId(const fs::path& score) {
    auto stem = score.stem().string();
    size_t digits = 0;
    while (digits < stem.size() && std::isdigit(static_cast<unsigned char>(stem[digits]))) ++digits;
    if (digits == 0 || digits > 4) return std::nullopt;
    return std::stoi(stem.substr(0, digits));
}

std::set<std::string> Pictures(const fs::path& folder) {
    std::set<std::string> names;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".svg") names.insert(entry.path().stem().string() + ".png");
    return names;
}

int Check(const std::vector<std::string>& args) {
    fs::path configs = Option(args, "configs"), songs = Option(args, "songs"),
             covers = Option(args, "covers");
    Economy::Content content;
    bool failed = false;
    for (std::string_view name : Tables::Names()) {
        fs::path source = configs / fmt::format("{}.txt", name);
        if (!fs::exists(source)) {
            fmt::print(stderr, "{}: the table is missing\n", source.string());
            failed = true;
            continue;
        }
        ReadTable(content.tables, source, failed);
    }
    if (failed) throw Reported{};
    for (const auto& entry : fs::directory_iterator(songs)) {
        if (entry.path().extension() != ".abc") continue;
        auto id = SongId(entry.path());
        if (!id)
            fmt::print(stderr, "{}: a score's name starts with its song id\n", entry.path().string());
        else if (!content.songs.insert(*id).second)
            fmt::print(stderr, "{}: another score has song id {}\n", entry.path().string(), *id);
        failed = failed || !id;
    }
    content.songCovers = Pictures(covers / "songs");
    content.albumCovers = Pictures(covers / "albums");
    for (const auto& problem : Economy::Check(content)) {
        if (problem.table.empty())
            fmt::print(stderr, "{}: {}\n", songs.string(), problem.message);
        else
            fmt::print(stderr, "{}:{}: {}\n", (configs / (problem.table + ".txt")).string(), problem.line,
                       problem.message);
        failed = true;
    }
    if (failed) throw Reported{};
    Quenvar::Files::ReplaceWhole(Option(args, "stamp"), "checked\n");
    return 0;
}

double AudioLength(const fs::path& audio) {
    OggVorbis_File file;
    if (ov_fopen(audio.c_str(), &file) != 0)
        throw std::runtime_error(fmt::format("{}: not an Ogg Vorbis file", audio.string()));
    double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    if (seconds <= 0) throw std::runtime_error(fmt::format("{}: has no length", audio.string()));
    return seconds;
}

int Level(const std::vector<std::string>& args) {
    fs::path score = Option(args, "score"), audio = Option(args, "audio"),
             table = Option(args, "songs-table");
    auto id = SongId(score);
    if (!id)
        throw std::runtime_error(fmt::format("{}: a score's name starts with its song id", score.string()));

    GameTables tables;
    bool failed = false;
    ReadTable(tables, table, failed);
    if (failed) throw Reported{};
    const auto* song = tables.Get<Quenvar::Music::Data::GameSongsConfigDataMap>().GetDataByID(*id);
    if (!song)
        throw std::runtime_error(
            fmt::format("{}: song {} is not in {}", score.string(), *id, table.string()));
    int difficulty = song->difficultLevel;

    Levels::Options options;
    options.id = *id;
    options.difficulty = difficulty;
    options.leadIn = std::stod(Option(args, "lead-in"));
    auto level = Levels::Make(Midi::Parse(ReadOrFail(Option(args, "midi"))), options);

    double length = AudioLength(audio);
    auto problems = Levels::Problems(level, length);
    double rate = Levels::TapsPerSecond(level);
    auto [low, high] = Levels::TapRate(difficulty);
    if (rate < low || rate > high)
        problems.push_back(fmt::format("{:.2f} taps a second does not suit difficulty {} ({} to {})", rate,
                                       difficulty, low, high));
    if (length < 60 || length > 100)
        problems.push_back(fmt::format("the song lasts {:.1f} s, not 60 to 100", length));
    for (const auto& problem : problems) fmt::print(stderr, "{}:1: {}\n", score.string(), problem);
    if (!problems.empty()) throw Reported{};

    fmt::print("song {}: {} notes, {:.2f} taps/s, {:.1f} s, difficulty {}\n", *id, level.tiles.size(), rate,
               length, difficulty);
    Package::Write(Option(args, "out"), {{fmt::format("{}.ogg", *id), ReadOrFail(audio)},
                                         {fmt::format("{}.json", *id), Levels::ToJson(level)}});
    return 0;
}

int Pack(const std::vector<std::string>& args) {
    if (args.size() < 2) throw std::runtime_error("pack takes a package and NAME=FILE pairs");
    std::vector<Package::Entry> entries;
    for (size_t i = 1; i < args.size(); ++i) {
        auto equals = args[i].find('=');
        if (equals == std::string::npos)
            throw std::runtime_error(fmt::format("{} is not NAME=FILE", args[i]));
        entries.push_back({args[i].substr(0, equals), ReadOrFail(args[i].substr(equals + 1))});
    }
    Package::Write(args[0], entries);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    static const std::map<std::string, int (*)(const std::vector<std::string>&)> commands{
        {"table", Table}, {"check", Check}, {"level", Level}, {"pack", Pack}};
    if (args.empty() || !commands.contains(args[0])) {
        fmt::print(stderr, "usage: quenvar-content table|check|level|pack ...\n");
        return 2;
    }
    try {
        return commands.at(args[0])({args.begin() + 1, args.end()});
    } catch (const Reported&) {
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quenvar-content {}: {}\n", args[0], error.what());
        return 1;
    }
}
