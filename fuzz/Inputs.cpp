/*
 * Feeds raw bytes to the readers of saves, levels, tables, packages, asset lists, server replies
 * and video pages. Where one entry covers several formats, the first byte picks the format and the
 * rest is its input. Refused input ends an entry quietly, while a broken promise throws from
 * Check, outside any try block here, and so leaves the entry. Saves, levels and asset lists are
 * also written out and read again, which tests the writers against their readers. Targets pairs
 * each entry with the name callers look it up by.
 */
#include "Inputs.h"

#include <nlohmann/json.hpp>

#include <array>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/level/LevelFile.h"
#include "data/records/SaveFile.h"
#include "data/records/UserData.h"
#include "data/records/UserLibraryData.h"
#include "data/records/UserYoutubeData.h"
#include "data/server/FileLists.h"
#include "data/server/Http.h"
#include "data/tables/AdsRewardConfigDataMap.h"
#include "data/tables/DailyRewardConfigDataMap.h"
#include "data/tables/GameAlbumsConfigDataMap.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LevelConfigDataMap.h"
#include "data/tables/LocalisitionConfigDataMap.h"
#include "data/tables/PlayGiftConfigDataMap.h"
#include "data/tables/PlayRewardConfigDataMap.h"
#include "data/tables/PurchaseLevelConfigDataMap.h"
#include "data/tables/ShopConfigDataMap.h"
#include "data/tables/SpinBonusConfigDataMap.h"
#include "data/tables/TableError.h"
#include "data/tables/TableText.h"
#include "engine/io/Package.h"
#include "video/PageReader.h"
#include "video/StreamManifest.h"
#include "video/YoutubeAPIManager.h"
#include "video/YoutubeRegion.h"

namespace Quenvar::Music::FuzzInputs {
namespace {

// The view borrows the input's bytes and has no terminating zero, so it must not outlive the input
// or be used as a C string.
std::string_view Text(Bytes input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

/// A broken promise of a reader: reported the way a sanitizer would, so the fuzzer keeps the input.
void Check(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

// Unsealed bytes go to Decode as a complete file, which exercises the checks around the payload;
// sealed ones get past those to the record's own fields. The second Decode only has to succeed:
// the two records are not compared.
template <class Record>
void Save(std::string_view bytes, bool seal) {
    std::string file = seal ? Data::SaveFile::Seal(Record::Tag, bytes) : std::string(bytes);
    Record record;
    std::string why;
    if (!Data::SaveFile::Decode(file, Record::Tag, record, why)) return;
    // What was read must save and read back.
    std::string again = Data::SaveFile::Seal(Record::Tag, [&] {
        std::ostringstream payload;
        {
            // The inner scope destroys the archive before the payload is taken, so that everything
            // it writes is in the stream by then.
            cereal::PortableBinaryOutputArchive archive(payload);
            archive(record);
        }
        return payload.str();
    }());
    Record reread;
    Check(Data::SaveFile::Decode(again, Record::Tag, reread, why), "a loaded record does not read back");
}

// TableError is the one accepted way to refuse a text; any other exception passes through and
// counts as a fault.
template <class Map>
void Table(std::string_view text) {
    Map map;
    try {
        map.SetMap(Data::TableText::Lines(text));
    } catch (const Data::TableError&) {
    }
}

}  // namespace

void Saves(Bytes input) {
    if (input.empty()) return;
    // The high bit also takes part in the choice below: 0x01 gives 1 % 3 = 1, the library record
    // unsealed, while 0x81 gives 129 % 3 = 0, the user record sealed.
    bool seal = input[0] & 0x80;
    std::string_view rest = Text(input.subspan(1));
    switch (input[0] % 3) {
        case 0: Save<Data::UserData>(rest, seal); break;
        case 1: Save<Data::UserLibraryData>(rest, seal); break;
        default: Save<Data::UserYoutubeData>(rest, seal); break;
    }
}

void Levels(Bytes input) {
    std::optional<Level> level = LevelFile::Parse(Text(input));
    if (!level) return;
    // The input may be laid out differently from what Write produces, so the comparison is between
    // the first and second written texts, not with the input.
    std::string written = LevelFile::Write(*level);
    std::string why;
    std::optional<Level> again = LevelFile::Parse(written, &why);
    Check(again.has_value(), "a level that reads writes a text that does not");
    Check(LevelFile::Write(*again) == written, "a level's text changes when read and written again");
}

void Tables(Bytes input) {
    if (input.empty()) return;
    std::string_view text = Text(input.subspan(1));
    using Reader = void (*)(std::string_view);
    // Position decides which table a byte reaches: 13 % 11 = 2 picks the gift table. Reordering
    // the readers or changing their number sends existing inputs to other tables.
    static constexpr std::array<Reader, 11> readers{
        Table<Data::LevelConfigDataMap>,         Table<Data::PlayRewardConfigDataMap>,
        Table<Data::PlayGiftConfigDataMap>,      Table<Data::ShopConfigDataMap>,
        Table<Data::AdsRewardConfigDataMap>,     Table<Data::DailyRewardConfigDataMap>,
        Table<Data::GameAlbumsConfigDataMap>,    Table<Data::GameSongsConfigDataMap>,
        Table<Data::PurchaseLevelConfigDataMap>, Table<Data::LocalisitionConfigDataMap>,
        Table<Data::SpinBonusConfigDataMap>,
    };
    readers[input[0] % readers.size()](text);
}

void Packages(Bytes input) {
    std::optional<Package> package = Package::FromBytes(std::string(Text(input)));
    if (!package) return;
    for (const std::string& entry : package->Entries()) {
        Check(package->Has(entry), "a listed entry is not there");
        package->Read(entry);
        // Cuts at the last dot, so "a.b.png" gives "a.b"; without a dot rfind returns npos and the
        // whole name is kept. Each stem is then loaded as every kind, including ones that do not
        // match the entry.
        std::string stem = entry.substr(0, entry.rfind('.'));
        for (AssetKind kind : {AssetKind::Any, AssetKind::Audio, AssetKind::Text, AssetKind::Image})
            package->Load(stem, kind);
    }
    package->Load("", AssetKind::Any);
}

void FileLists(Bytes input) {
    std::string_view text = Text(input);
    FileLists::ReadVersion(text);
    auto list = FileLists::ParseFileList(text);
    if (!list) return;
    std::string written = FileLists::FormatFileList(*list);
    auto again = FileLists::ParseFileList(written);
    Check(again.has_value(), "a list that reads writes a text that does not");
    Check(FileLists::FormatFileList(*again) == written, "a list changes when read and written again");
}

void Replies(Bytes input) {
    if (input.empty()) return;
    std::string text(Text(input.subspan(1)));
    try {
        switch (input[0] % 3) {
            case 0: Http::DecodeReply<std::vector<Data::YoutubeSongData>>(text); break;
            case 1: Http::DecodeReply<Data::YoutubeServerSelected>(text); break;
            default: YoutubeRegion::RegionOf(text); break;
        }
    } catch (const std::exception&) {
        // A reply of the wrong shape is refused with an exception, which rejects the request's promise.
    }
}

void VideoSite(Bytes input) {
    std::string_view text = Text(input);
    std::vector<VideoSiteJson::Json> trees;
    // The input is tried both as bare JSON and as a page with data embedded in it. Every tree
    // found goes to all the readers, whatever its shape, so each must cope with trees meant for
    // another.
    if (auto tree = VideoSiteJson::Parse(text)) trees.push_back(std::move(*tree));
    for (auto& tree : Vantrel::PageReader::EmbeddedData(text)) trees.push_back(std::move(tree));
    for (const auto& tree : trees) {
        Vantrel::PageReader::ReadVideos(tree);
        Vantrel::StreamManifest::Read(tree);
        YoutubeAPIManager::ReadVideo(tree);
        const auto& items = VideoSiteJson::Member(tree, "items");
        for (std::size_t i = 0; i < VideoSiteJson::Count(items); ++i)
            YoutubeAPIManager::ReadVideo(VideoSiteJson::Element(items, i));
        VideoSiteJson::Text(tree, "id");
    }
}

std::span<const Target> Targets() {
    // Static storage keeps the returned span valid after the call. The size is fixed at 7, so a
    // new entry must raise it too. The fuzzer's main code aborts on a name it does not find, so
    // renaming an entry means changing its QUENVAR_FUZZ_TARGET as well.
    static constexpr std::array<Target, 7> targets{{
        {"saves", Saves},
        {"levels", Levels},
        {"tables", Tables},
        {"packages", Packages},
        {"filelists", FileLists},
        {"replies", Replies},
        {"videosite", VideoSite},
    }};
    return targets;
}

}  // namespace Quenvar::Music::FuzzInputs
