#include <gtest/gtest.h>

#include "Midi.h"
#include "MidiBuilder.h"

using namespace Quenvar::Content;

TEST(Midi, TimesFollowEveryTempoChangeAndNotesKeepTheirInstrument) {
    MidiBuilder midi(480);
    midi.Tempo(0, 500000);    // 120 a minute: half a second a beat
    midi.Tempo(960, 250000);  // from beat 2 on, 240 a minute
    midi.Program(0, 0, 73);
    midi.Note(0, 0, 72, 480);
    midi.Note(480, 0, 74, 480);
    midi.Note(1440, 0, 76, 240);  // a beat past the change: 1 s + a quarter second
    midi.Note(0, 9, 36, 120);
    auto song = Midi::Parse(midi.Bytes());

    ASSERT_EQ(song.notes.size(), 4u);
    EXPECT_EQ(song.ticksPerBeat, 480);
    EXPECT_DOUBLE_EQ(song.notes[0].start, 0.0);
    EXPECT_EQ(song.notes[0].pitch, 72);  // the higher of the two at tick 0 comes first
    EXPECT_EQ(song.notes[0].program, 73);
    EXPECT_DOUBLE_EQ(song.notes[2].start, 0.5);
    EXPECT_DOUBLE_EQ(song.notes[3].start, 1.25);
    EXPECT_DOUBLE_EQ(song.notes[3].length, 0.125);
    EXPECT_DOUBLE_EQ(song.end, 1.375);
}

TEST(Midi, RefusesWhatItCannotRead) {
    EXPECT_THROW(Midi::Parse("RIFF0000"), std::runtime_error);
    MidiBuilder midi(480);
    midi.Note(0, 0, 60, 480);
    auto cut = midi.Bytes();
    cut.resize(cut.size() - 6);  // ends inside the last note's record
    EXPECT_THROW(Midi::Parse(cut), std::runtime_error);
}
