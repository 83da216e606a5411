/*
 * Tests how notes become tiles, which levels are refused and how a level is written as text. The
 * first three tests take the whole path, from MidiBuilder's bytes through Midi::Parse to
 * Levels::Make, at the default tempo. The last two build their levels by hand, so that the choices
 * Make takes cannot affect them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Levels.h"
#include "MidiBuilder.h"

using namespace Quenvar::Content;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

namespace {

constexpr int kBeat = 480;  // ticks; at the default tempo a beat is half a second
constexpr double kLeadIn = 1.0;
constexpr double kPiano = 0.005;  // when a piano note is heard after its note-on

// Only the notes and the difficulty vary between tests; the lead-in is fixed because Times takes
// the same one off again.
Levels::Level Make(const MidiBuilder& midi, int difficulty) {
    Levels::Options options;
    options.id = 3;
    options.difficulty = difficulty;
    options.leadIn = kLeadIn;
    return Levels::Make(Midi::Parse(midi.Bytes()), options);
}

// Turns tile positions back into seconds of the song. A note at tick 480 sounds at 0.5 s and its
// tile lies at 1.505, which comes back as 0.5.
std::vector<float> Times(const Levels::Level& level) {
    std::vector<float> times;
    for (const auto& tile : level.tiles) times.push_back(tile.posY - static_cast<float>(kLeadIn + kPiano));
    return times;
}

}  // namespace

TEST(Levels, RunsTooFastToTapKeepTheNotesOnTheBeat) {
    MidiBuilder midi(kBeat);
    // The first note is at tick 241 and the second at 481, so the odd values of i fall on the
    // beat: 481, 961, 1441, 1921 and 2401, the five times expected below.
    for (int i = 0; i < 10; ++i)
        midi.Note(kBeat / 2 + i * kBeat / 2 + 1, 0, 60 + i,
                  kBeat / 2 - 1);    // off the beat first, each a tick late
    midi.Note(0, 1, 40, 8 * kBeat);  // an accompaniment is never a tile
    auto level = Make(midi, 2);
    // A tick late is a millisecond late, give or take the rounding to milliseconds.
    EXPECT_THAT(Times(level),
                ElementsAre(FloatNear(0.5f, 2e-3f), FloatNear(1.0f, 2e-3f), FloatNear(1.5f, 2e-3f),
                            FloatNear(2.0f, 2e-3f), FloatNear(2.5f, 2e-3f)));
    EXPECT_FLOAT_EQ(level.defaultSize, 10.0f);  // 20 times the half second between rows
    EXPECT_TRUE(Levels::Problems(level, 10.0).empty());
}

TEST(Levels, HeldNotesBecomeLongTilesThatEndBeforeTheNextNote) {
    MidiBuilder midi(kBeat);
    midi.Note(0, 0, 60, kBeat);
    midi.Note(kBeat, 0, 62, kBeat);
    // From tick 960 to 2400 it would last 1.5 s, but the next note at tick 1920 leaves it 960
    // ticks, or 1.0 s.
    midi.Note(2 * kBeat, 0, 64, 3 * kBeat);  // held past the next note's start
    midi.Note(4 * kBeat, 0, 65, kBeat);
    auto level = Make(midi, 1);
    ASSERT_EQ(level.tiles.size(), 4u);
    // A note that just fills the half second up to the next one stays short.
    EXPECT_EQ(level.tiles[1].kind, Levels::Kind::Short);
    EXPECT_FLOAT_EQ(level.tiles[1].size, 0.5f);
    EXPECT_EQ(level.tiles[2].kind, Levels::Kind::Long);
    EXPECT_FLOAT_EQ(level.tiles[2].size, 1.0f);  // cut at the next note
    EXPECT_EQ(level.tiles[2].score, 2);
    EXPECT_TRUE(Levels::Problems(level, 10.0).empty());
}

TEST(Levels, ChordsMakeTwoTileRowsOnlyInHarderSongsAndWithRoomAround) {
    MidiBuilder midi(kBeat);
    for (int i = 0; i < 12; ++i) midi.Note(i * kBeat, 0, 60, kBeat / 2);
    midi.Note(1 * kBeat, 0, 67, kBeat / 2);  // too early: at most one such row in eight
    midi.Note(9 * kBeat, 0, 67, kBeat / 2);
    auto hard = Make(midi, 3);
    // Twelve beats and one extra tile, on beat 9. The extra note on beat 1 is dropped, so the
    // index still equals the beat up to 9 and the pair is at 9 and 10.
    ASSERT_EQ(hard.tiles.size(), 13u);
    EXPECT_EQ(hard.tiles[9].posY, hard.tiles[10].posY);
    EXPECT_EQ(hard.tiles[9].size, hard.tiles[10].size);
    EXPECT_EQ(Make(midi, 2).tiles.size(), 12u);
    EXPECT_TRUE(Levels::Problems(hard, 10.0).empty());
    EXPECT_NEAR(Levels::TapsPerSecond(hard), 2.0, 1e-3);  // the pair counts once
}

TEST(Levels, ProblemsFindWhatTheGameCannotPlay) {
    // The tiles follow each other without a gap, 2.0 to 2.5, 2.5 to 3.5 and 3.5 to 4.0, so the
    // level ends exactly with 4 s of audio and the case with 3.9 s fails without any change to the
    // tiles.
    const Levels::Level good{1,
                             {{Levels::Kind::Short, 2.0f, 0.5f, 1},
                              {Levels::Kind::Long, 2.5f, 1.0f, 2},
                              {Levels::Kind::Short, 3.5f, 0.5f, 1}},
                             10.0f};
    ASSERT_TRUE(Levels::Problems(good, 4.0).empty());
    struct Case {
        const char* fault;
        // A plain function pointer, so the lambdas below cannot capture anything.
        void (*spoil)(Levels::Level&);
        double audio;
    };
    const Case cases[] = {
        {"runs into", [](Levels::Level& l) { l.tiles[1].size = 1.2f; }, 4.0},
        {"comes before", [](Levels::Level& l) { l.tiles[2].posY = 2.2f; }, 4.0},
        {"after the audio", [](Levels::Level&) {}, 3.9},
        {"20 times", [](Levels::Level& l) { l.defaultSize = 12.0f; }, 4.0},
        {"before 1 s", [](Levels::Level& l) { l.tiles[0].posY = 0.5f; }, 4.0},
        {"after 2.5 s",
         [](Levels::Level& l) {
             // Moving every tile alike keeps the gaps. The first now starts at 3.0 and the last
             // ends at 5.0, which is why this case has 5 s of audio.
             for (auto& tile : l.tiles) tile.posY += 1.0f;
         },
         5.0},
        {"share a row",
         [](Levels::Level& l) {
             // It now starts at 2.5 together with tiles[1], but is half as long.
             l.tiles[2] = {Levels::Kind::Long, 2.5f, 0.5f, 1};
         },
         4.0},
    };
    for (const auto& c : cases) {
        auto level = good;
        c.spoil(level);
        auto problems = Levels::Problems(level, c.audio);
        ASSERT_FALSE(problems.empty()) << c.fault;
        // Only the first problem is compared, as one change may cause several.
        EXPECT_THAT(problems.front(), HasSubstr(c.fault));
    }
}

TEST(Levels, TheLevelTextListsEveryMemberInTheGamesOrder) {
    const Levels::Level level{
        7, {{Levels::Kind::Short, 1.5f, 0.325f, 1}, {Levels::Kind::Long, 1.875f, 0.65f, 2}}, 6.5f};
    // The whole text is compared, so the order of members, the final newline and the form of
    // numbers all count: 0.325f has to appear as 0.325, not with the digits it gains as a double.
    EXPECT_EQ(Levels::ToJson(level),
              R"({"songData":{"ID":7,"tickPerTile":2,"speedCrown":0.1,"tolerance":0.125},"noteData":[)"
              R"({"type":0,"startTime":1.5,"posY":1.5,"size":0.325,"score":1},)"
              R"({"type":1,"startTime":1.875,"posY":1.875,"size":0.65,"score":2}],"defaultSize":6.5})"
              "\n");
}
