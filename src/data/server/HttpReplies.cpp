// How the servers' replies are read into the game's records.

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <stdexcept>

#include "data/server/Http.h"
#include "engine/Log.h"

namespace Quenvar::Music::Http {
namespace {

using nlohmann::json;

// Nothing after a call to this runs in the reader. Within a catalogue row the message becomes the
// logged reason for the drop; within the configuration it fails the whole reply.
[[noreturn]] void Unfit(std::string_view member, std::string_view wanted) {
    throw std::runtime_error(fmt::format("the member \"{}\" is not {}", member, wanted));
}

/// Reads a member into `field` when it is present and not null; a member of another kind is an error.
void Read(const json& object, const char* name, std::string& field) {
    auto found = object.find(name);
    // Absent and null are treated alike: the field keeps the default its record was built with.
    if (found == object.end() || found->is_null()) return;
    if (!found->is_string()) Unfit(name, "text");
    field = found->get<std::string>();
}

void Read(const json& object, const char* name, bool& field) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_boolean()) Unfit(name, "true or false");
    field = found->get<bool>();
}

// Serves the signed integer fields of whatever width, with the limits taken from the field's type.
// bool is not a signed integral type, so it goes to its own overload above.
template <std::signed_integral I>
void Read(const json& object, const char* name, I& field) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    constexpr auto Low = std::numeric_limits<I>::min();
    constexpr auto High = std::numeric_limits<I>::max();
    // The parser stores whole numbers from 0 up as unsigned, so they take this branch and negative
    // ones the next.
    if (found->is_number_unsigned()) {
        auto number = found->get<std::uint64_t>();
        // Compared as unsigned, so that a number above the signed 64-bit range is refused and not
        // wrapped to a negative one. For a 32-bit field 2147483647 passes and 2147483648 does not.
        if (number > std::uint64_t(High)) Unfit(name, "a number in range");
        field = I(number);
    } else if (found->is_number_integer()) {
        auto number = found->get<std::int64_t>();
        if (number < Low || number > High) Unfit(name, "a number in range");
        field = I(number);
    } else if (found->is_number_float()) {
        // A whole number written with a fraction part ("12.0") is still a whole number. -Low is a power of
        // two, so the upper test is exact.
        double number = found->get<double>();
        // The range is tested before the cast, since converting an out-of-range double to an
        // integer is undefined. 12.5 fails the first test; for a 32-bit field 2147483648.0 fails
        // the last. With a 64-bit field double(High) would round up to 2^63, which is why the
        // bound is -Low with a strict "less than".
        if (!(number == std::trunc(number) && number >= double(Low) && number < -double(Low)))
            Unfit(name, "a whole number in range");
        field = I(number);
    } else {
        Unfit(name, "a whole number");
    }
}

void Read(const json& object, const char* name, std::vector<std::string>& field) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_array()) Unfit(name, "a list of texts");
    // The list replaces the old contents and is not appended to them. A wrong item further on
    // throws with the field part filled, which is harmless while callers drop the whole record on
    // a throw.
    field.clear();
    for (const json& item : *found) {
        if (!item.is_string()) Unfit(name, "a list of texts");
        field.push_back(item.get<std::string>());
    }
}

// Every member is optional, so an empty object yields a song of defaults, and members not named
// here are ignored. The first member of the wrong kind throws, and the part-read song is lost with
// it.
Data::YoutubeSongData ReadSong(const json& object) {
    if (!object.is_object()) throw std::runtime_error("a catalogue entry is not an object");
    Data::YoutubeSongData song;
    Read(object, "ID", song.ID);
    Read(object, "ti", song.ti);
    Read(object, "ar", song.ar);
    Read(object, "Path", song.Path);
    Read(object, "du", song.du);
    Read(object, "LevelPath", song.LevelPath);
    Read(object, "UploadTime", song.UploadTime);
    Read(object, "Loop", song.Loop);
    Read(object, "Title", song.Title);
    Read(object, "Artist", song.Artist);
    Read(object, "Duration", song.Duration);
    Read(object, "vId", song.vId);
    Read(object, "VideoPath", song.VideoPath);
    Read(object, "th", song.th);
    Read(object, "v", song.v);
    Read(object, "s", song.s);
    Read(object, "CountryCode", song.CountryCode);
    Read(object, "ge", song.ge);
    Read(object, "mC", song.mC);
    Read(object, "mD", song.mD);
    Read(object, "pC", song.pC);
    Read(object, "pD", song.pD);
    Read(object, "isMake", song.isMake);
    Read(object, "isNew", song.isNew);
    Read(object, "isFavorite", song.isFavorite);
    Read(object, "o", song.o);
    Read(object, "bHot", song.bHot);
    Read(object, "VideoID", song.VideoID);
    Read(object, "ThumbnailUrl", song.ThumbnailUrl);
    Read(object, "ViewCount", song.ViewCount);
    Read(object, "bServer", song.bServer);
    Read(object, "isHard", song.isHard);
    Read(object, "isHot", song.isHot);
    return song;
}

/// Logs a dropped catalogue row, once for the run: the catalogue is asked for again while it is empty, and
/// the same row would otherwise be logged every time.
void LogDropOnce(std::size_t row, const json& entry, std::string_view why) {
    // An entry that is not an object has no members to search, so the end iterator stands for "no
    // ID".
    auto id = entry.is_object() ? entry.find("ID") : entry.end();
    // The ID is printed as JSON whatever its kind, since its kind may be the very reason for the
    // drop: the number 7 shows as 7, the text "7" with its quotes.
    std::string name = id != entry.end() && !id->is_null() ? id->dump() : "none";
    std::string line = fmt::format("catalogue row {} (ID {}) dropped: {}", row, name, why);
    static std::mutex guard;
    static std::set<std::string> logged;
    {
        std::lock_guard lock(guard);
        // The whole line is the key, so the same row is logged again if its ID or the reason
        // changes. The lock is released before the log is written.
        if (!logged.insert(line).second) return;
    }
    Log::Warning("{}", line);
}

}  // namespace

template <>
std::string DecodeReply<std::string>(const std::string& text) {
    return text;
}

template <>
std::vector<Data::YoutubeSongData> DecodeReply<std::vector<Data::YoutubeSongData>>(const std::string& text) {
    // Text that is not JSON, an empty reply included, throws here and fails the whole call, unlike
    // a bad row below.
    json reply = json::parse(text);
    if (!reply.is_array()) throw std::runtime_error("the catalogue is not a list");
    std::vector<Data::YoutubeSongData> songs;
    songs.reserve(reply.size());
    // A row that does not fit is dropped and the rest kept: one bad row must not empty the catalogue.
    for (std::size_t row = 0; row < reply.size(); ++row) {
        try {
            // The song is appended only after ReadSong has returned, so no half-read song enters
            // the list. The kept songs stay in reply order.
            songs.push_back(ReadSong(reply[row]));
        } catch (const std::exception& error) {
            LogDropOnce(row, reply[row], error.what());
        }
    }
    return songs;
}

template <>
Data::YoutubeServerSelected DecodeReply<Data::YoutubeServerSelected>(const std::string& text) {
    json reply = json::parse(text);
    if (!reply.is_object()) throw std::runtime_error("the catalogue's configuration is not an object");
    // Unlike the catalogue, one wrong member here fails the whole configuration. A list that is
    // absent or null stays empty.
    Data::YoutubeServerSelected selected;
    Read(reply, "hotsong", selected.hotsong);
    Read(reply, "youtube", selected.youtube);
    Read(reply, "news", selected.news);
    Read(reply, "hard", selected.hard);
    return selected;
}

}  // namespace Quenvar::Music::Http
