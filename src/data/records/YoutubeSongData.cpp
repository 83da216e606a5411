/*
 * Fills video songs from catalogue text and derives their file paths. `SetMap` splits nothing
 * itself: it hands each row after the header to `InitWithStr` of a new song, which assigns the
 * cells by position.
 */
#include "data/records/YoutubeSongData.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {

void YoutubeSongData::SetPath(const std::string& filePath) {
    VideoPath = filePath;
    Path = filePath;
    constexpr std::string_view Video = ".mp4", Audio = ".mp3";
    // Each search resumes just after the replaced text: "songs/ab.mp4" gives "songs/ab.mp3" in
    // `Path`, while `VideoPath` keeps the ".mp4".
    for (std::size_t at = Path.find(Video); at != Path.npos; at = Path.find(Video, at + Audio.size()))
        Path.replace(at, Video.size(), Audio);
}

void YoutubeSongData::SetMap(std::span<const std::string_view> rows) {
    datas.clear();
    // Row 0 is the header, so an empty span or a lone header leaves `datas` empty.
    for (std::size_t index = 1; index < rows.size(); ++index) {
        YoutubeSongData song;
        song.InitWithStr(rows[index], ';');
        datas.push_back(std::move(song));
    }
}

void YoutubeSongData::InitWithStr(std::string_view strData, char splitChar) {
    using TableText::Cell;
    auto cells = TableText::SplitCells(strData, splitChar);
    ID = GetInt(Cell(cells, 0));
    vId = Cell(cells, 1);
    ti = Cell(cells, 2);
    ar = Cell(cells, 3);
    th = Cell(cells, 4);
    du = GetInt(Cell(cells, 5));
    v = Cell(cells, 6);
    CountryCode = Cell(cells, 7);
    // Replaces the whole genre list with this one cell.
    ge = {std::string(Cell(cells, 8))};
    mC = GetInt(Cell(cells, 9));
    mD = GetLong(Cell(cells, 10));
    pC = GetInt(Cell(cells, 11));
    pD = GetLong(Cell(cells, 12));
    s = true;
}

std::int32_t YoutubeSongData::GetInt(std::string_view cell) {
    return TableText::ParseInt(cell);
}

std::int64_t YoutubeSongData::GetLong(std::string_view cell) {
    return TableText::ParseLong(cell);
}

}  // namespace Quenvar::Music::Data
