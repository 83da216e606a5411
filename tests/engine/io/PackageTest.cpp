/*
 * Builds zip archives with libzip and reads them back through Package, from a file and from
 * memory. The tests cover exact names, the looser lookup by bare name and asset kind, and archives
 * that are damaged or cut short. A cut archive must fail to open at all, while damage inside one
 * entry must fail only when that entry is read.
 */
#include "engine/io/Package.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

struct Stored {
    std::string name;
    std::string bytes;
    /// Stored as they are, so that a test can find and damage them.
    bool uncompressed = false;
};

/// The bytes of a zip holding `entries`, made by the same library that reads it.
std::string MakeZip(const TempDir& folder, const std::vector<Stored>& entries) {
    std::filesystem::path path = folder / "made.zip";
    int error = 0;
    // Truncating lets a test call this again with the same folder: the new archive replaces the
    // earlier "made.zip" and takes over none of its entries.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot make a zip");
    for (const Stored& entry : entries) {
        if (entry.name.ends_with('/')) {
            zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The source only points at the entry's bytes, and libzip reads them when the archive is
        // closed. The loop must therefore go by reference: bytes of a copy made per turn would be
        // gone by then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (entry.uncompressed) zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // The archive is written here, so a failure to compress or store an entry shows up only in
    // this result.
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write a zip");
    return *Files::Read(path);
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class PackageTest : public testing::Test {
protected:
    TempDir folder;
    const std::string audio = Repeated("OggS-song-", 5000);
    const std::string level = R"({"notes":[1,2,3]})";
    // Built from the members above, so it must stay declared after them. The folder entry in the
    // middle checks that it is left out of the listing without disturbing the order of the files.
    const std::string zip = MakeZip(folder, {{"7.ogg", audio}, {"art/", ""}, {"7.json", level}});

    // The file has no extension, so opening it has to depend on its contents, not on its name.
    std::optional<Package> OpenAsFile(const std::string& bytes) {
        std::filesystem::path path = folder / "levels" / "7";
        Files::ReplaceWhole(path, bytes);
        return Package::Open(path);
    }
};

TEST_F(PackageTest, ReadsTheSameEntriesFromAFileAndFromMemory) {
    std::optional<Package> fromFile = OpenAsFile(zip);
    std::optional<Package> fromBytes = Package::FromBytes(zip);
    ASSERT_TRUE(fromFile && fromBytes);
    for (const Package* package : {&*fromFile, &*fromBytes}) {
        EXPECT_EQ(package->Entries(), (std::vector<std::string>{"7.ogg", "7.json"}));
        EXPECT_TRUE(package->Has("7.json"));
        EXPECT_FALSE(package->Has("7"));
        EXPECT_EQ(package->Read("7.ogg"), audio);
        EXPECT_EQ(package->Read("7.json"), level);
        EXPECT_EQ(package->Read("8.json"), std::nullopt);
        // A folder entry reads as nothing, not as an empty text, so callers can tell it from an
        // empty file.
        EXPECT_EQ(package->Read("art/"), std::nullopt);
    }
}

TEST_F(PackageTest, FindsTheEntryThatTheGameMeansByABareName) {
    std::optional<Package> package = Package::FromBytes(MakeZip(folder, {{"7.mp3", "mp3"},
                                                                         {"7.ogg", "ogg"},
                                                                         {"7.json", "{}"},
                                                                         {"7.backup.txt", "old"},
                                                                         {"cover.PNG", "png"},
                                                                         {"Abc.Song.png", "abc"},
                                                                         {"sub/8.txt", "eight"}}));
    ASSERT_TRUE(package);
    struct Case {
        std::string_view name;
        AssetKind kind;
        std::optional<std::string> entry;
    };
    // For "7", Audio prefers .ogg though 7.mp3 is stored first, while Any takes the first stored
    // match. Case does not matter and folders are looked through, but "ove" must not match the
    // middle of "cover".
    const Case cases[] = {
        {"7", AssetKind::Audio, "7.ogg"},  // the kind's first extension, whatever the stored order
        {"7", AssetKind::Text, "7.json"},
        {"7", AssetKind::Image, std::nullopt},
        {"7", AssetKind::Any, "7.mp3"},
        {"7.json", AssetKind::Audio, "7.json"},  // a whole name is taken as it is
        {"7.backup", AssetKind::Text, "7.backup.txt"},
        {"cover", AssetKind::Image, "cover.PNG"},
        {"abc.song.png", AssetKind::Image, "Abc.Song.png"},
        {"8", AssetKind::Text, "sub/8.txt"},
        {"", AssetKind::Any, std::nullopt},
        {"ove", AssetKind::Any, std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(package->Find(test.name, test.kind), test.entry)
            << test.name << " as kind " << int(test.kind);
    // Load joins the two steps: it finds the entry as Find does and returns its bytes.
    EXPECT_EQ(package->Load("7", AssetKind::Audio), "ogg");
    EXPECT_EQ(package->Load("9", AssetKind::Audio), std::nullopt);
}

TEST_F(PackageTest, ADamagedOrCutShortPackageFailsToOpen) {
    EXPECT_FALSE(Package::FromBytes(""));
    EXPECT_FALSE(OpenAsFile(""));
    EXPECT_FALSE(Package::Open(folder / "missing"));
    EXPECT_FALSE(Package::FromBytes(Repeated("not a zip at all ", 100)));
    // Every length short of the whole, as an interrupted download leaves it.
    for (std::size_t length = 1; length < zip.size(); length += 7) {
        EXPECT_FALSE(Package::FromBytes(zip.substr(0, length))) << length << " bytes of " << zip.size();
    }
    EXPECT_FALSE(OpenAsFile(zip.substr(0, zip.size() - 1)));
}

TEST_F(PackageTest, ADamagedEntryFailsToReadAndTheRestStillRead) {
    std::string song = Repeated("stored as it is ", 100);
    std::string damaged = MakeZip(folder, {{"7.ogg", song, true}, {"7.json", level}});
    // The song can be found in the archive only because it was stored without compression.
    std::size_t at = damaged.find(song);
    ASSERT_NE(at, std::string::npos);
    // One flipped bit at offset 800 of the song's 1600 bytes. The size and the zip's directory
    // stay right, so the package still opens and only the entry's checksum can tell.
    damaged[at + song.size() / 2] ^= 0x20;

    std::optional<Package> package = Package::FromBytes(damaged);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->Read("7.ogg"), std::nullopt);
    EXPECT_EQ(package->Read("7.json"), level);
}

}  // namespace
}  // namespace Quenvar
