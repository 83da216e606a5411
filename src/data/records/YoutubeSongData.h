#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/CommonSongData.h"

namespace Quenvar::Music::Data {

/// A song from the video site or the content server's catalogue.
struct YoutubeSongData : CommonSongData {
    /// The video id; it also names the song's folder (see `StoragePaths::VideoFolder`).
    std::string vId;
    std::string VideoPath;
    /// Thumbnail address and the view count as shown.
    std::string th;
    std::string v;
    /// From the content server's catalogue.
    bool s = false;
    std::string CountryCode;
    /// Genres, which the video tab filters by.
    std::vector<std::string> ge;
    /// Catalogue numbers used as sort keys.
    std::int32_t mC = 0;
    std::int64_t mD = 0;
    std::int32_t pC = 0;
    std::int64_t pD = 0;
    /// A level has been made for it.
    bool isMake = false;
    bool isNew = false;
    bool isFavorite = false;
    /// Catalogue order key.
    std::int32_t o = 0;
    bool bHot = false;
    /// Earlier fields for `vId`, `th`, `v` and `s`.
    std::string VideoID;
    std::string ThumbnailUrl;
    std::string ViewCount;
    bool bServer = false;
    bool isHard = false;
    bool isHot = false;
    /// Rows read by `SetMap`; never stored.
    std::vector<YoutubeSongData> datas;

    /// Keeps the video's path, and takes the audio beside it to be the same name as an MP3.
    void SetPath(const std::string& filePath);

    /// Fills `datas` from the lines of a catalogue text, header first.
    void SetMap(std::span<const std::string_view> rows);

    /// Reads one catalogue line: id, video id, title, artist, thumbnail, duration, views, country, one
    /// genre and the four sort keys. Marks the song as the server's. Throws `TableError` on a bad cell.
    void InitWithStr(std::string_view strData, char splitChar);

    static std::int32_t GetInt(std::string_view cell);
    static std::int64_t GetLong(std::string_view cell);

    QUENVAR_RECORD_FIELDS_AFTER(CommonSongData, vId, VideoPath, th, v, s, CountryCode, ge, mC, mD, pC, pD,
                                isMake, isNew, isFavorite, o, bHot, VideoID, ThumbnailUrl, ViewCount, bServer,
                                isHard, isHot)

    bool operator==(const YoutubeSongData&) const = default;
};

}  // namespace Quenvar::Music::Data
