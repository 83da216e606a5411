/*
 * Checks how levels are written to and parsed from JSON, and how single notes compare. TwoNotes
 * supplies a small valid level that the writing tests start from, while the parsing tests give
 * their JSON directly. Parsing is lenient about missing or unknown members in most places but
 * strict about values: a wrong type, range or order fails the whole load.
 */
#include "data/level/LevelFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

Level TwoNotes() {
    Level level;
    level.songData = {7, 2, 0.1f, 0.125f};
    level.noteData = {{NodeType::ShortTile, 1.5f, 1.5f, 0.325f, 1},
                      {NodeType::LongTile, 1.875f, 1.875f, 2.2f, 4}};
    level.defaultSize = 6.5f;
    return level;
}

TEST(LevelFile, WritesFieldsInModelOrderAndReadsBackEqual) {
    Level level = TwoNotes();
    // A third has no finite decimal form, so this note reads back equal only if the writer gives
    // enough digits to restore the same float.
    level.noteData.push_back({NodeType::ShortTile, 2.5f, 2.5f, 1.0f / 3.0f, 1});
    std::string text = LevelFile::Write(level);

    EXPECT_TRUE(text.starts_with(
        R"({"songData":{"ID":7,"tickPerTile":2,"speedCrown":0.1,"tolerance":0.125},"noteData":[)"))
        << text;
    EXPECT_NE(text.find(R"({"type":0,"startTime":1.5,"posY":1.5,"size":0.325,"score":1})"), text.npos);
    EXPECT_NE(text.find(R"({"type":1,"startTime":1.875,)"), text.npos);
    EXPECT_TRUE(text.ends_with(R"(],"defaultSize":6.5})"));

    std::optional<Level> read = LevelFile::Parse(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, level);
}

TEST(LevelFile, MissingMembersTakeTheModelDefaults) {
    // The unknown member is ignored. The note names only its place, so its size comes back as 100
    // and its score as 1.
    auto level = LevelFile::Parse(R"({"noteData":[{"posY":2}],"defaultSize":1,"extra":true})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->songData, SongData{});
    EXPECT_EQ(level->noteData[0], (Node{NodeType::ShortTile, 0, 2, 100, 1}));
}

// A failed load must also give a reason. Among the numbers, 4294967296 is 2^32, one more than 32
// bits can hold, and 1e300 is beyond a float. Unlike other members, defaultSize has no usable
// default: leaving it out fails just as zero does.
TEST(LevelFile, ATextThatIsNoPlayableLevelIsAFailedLoad) {
    const char* texts[] = {
        "",
        "{\"noteData\":[",
        "[1,2]",
        R"({"noteData":[{"type":2}],"defaultSize":1})",
        R"({"noteData":[{"type":"LongTile"}],"defaultSize":1})",
        R"({"noteData":[{"posY":"1"}],"defaultSize":1})",
        R"({"noteData":[{"score":1.5}],"defaultSize":1})",
        R"({"noteData":[{"score":4294967296}],"defaultSize":1})",
        R"({"noteData":[{"posY":1e300}],"defaultSize":1})",
        R"({"noteData":[],"defaultSize":1})",
        R"({"noteData":[{}],"defaultSize":0})",
        R"({"noteData":[{}]})",
        R"({"songData":[],"noteData":[{}],"defaultSize":1})",
        // Never reached in play: out of order, before the start, of a negative length or scale.
        R"({"noteData":[{"posY":2},{"posY":1.5}],"defaultSize":1})",
        R"({"noteData":[{"posY":-0.5},{"posY":1}],"defaultSize":1})",
        R"({"noteData":[{"posY":1,"size":-0.1}],"defaultSize":1})",
        R"({"noteData":[{"posY":1}],"defaultSize":-6.5})",
    };
    for (const char* text : texts) {
        std::string why;
        EXPECT_FALSE(LevelFile::Parse(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(LevelFile, NotesAtOnePlaceOrAtTheStartArePlayable) {
    // Two notes of one row share a place; a short tile may have no length.
    EXPECT_TRUE(
        LevelFile::Parse(R"({"noteData":[{"posY":0},{"posY":1},{"posY":1,"size":0}],"defaultSize":6.5})"));
}

TEST(LevelFile, WriteFileEndsWithALineFeedAndALevelWithoutNotesLeavesTheOldFile) {
    TempDir folder;
    // The AutoLevel folder does not exist yet, so WriteFile has to create it.
    auto path = folder / "AutoLevel" / "7.json";
    ASSERT_TRUE(LevelFile::WriteFile(path, TwoNotes()));
    std::string written = *Files::Read(path);
    EXPECT_EQ(written, LevelFile::Write(TwoNotes()) + "\n");

    // A level without notes could not be loaded again, so the write is refused before the good
    // file is touched.
    Level empty = TwoNotes();
    empty.noteData.clear();
    EXPECT_FALSE(LevelFile::WriteFile(path, empty));
    EXPECT_EQ(*Files::Read(path), written);
}

// Places 0.04 apart count as equal and 0.06 apart do not; a length 0.06 off differs too. The last
// case changes the start time and the score, and still matches.
TEST(Node, ComparesKindPlaceAndLengthOnly) {
    Node base{NodeType::ShortTile, 1, 10, 2, 1};
    struct Case {
        Node other;
        bool same;
    } cases[] = {
        {{NodeType::ShortTile, 1, 10.04f, 2, 1}, true},  {{NodeType::ShortTile, 1, 10.06f, 2, 1}, false},
        {{NodeType::ShortTile, 1, 10, 2.06f, 1}, false}, {{NodeType::LongTile, 1, 10, 2, 1}, false},
        {{NodeType::ShortTile, 9, 10, 2, 50}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base.Compare(c.other), c.same) << c.other.posY << " " << c.other.size;
}

}  // namespace
}  // namespace Quenvar::Music
