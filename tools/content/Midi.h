#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads the Standard MIDI Files that our scores render to. Only what the level maker needs is kept:
/// every note with its time in seconds, its channel, and the instrument that was playing it.
namespace Quenvar::Content::Midi {

struct Note {
    double start = 0;   ///< seconds from the start of the file
    double length = 0;  ///< seconds until its note-off
    long tick = 0;      ///< the start in ticks, for finding where the beats fall
    int channel = 0;    ///< 0-based; 9 is percussion
    int pitch = 0;
    int velocity = 0;
    int program = 0;  ///< the channel's instrument when the note began
};

struct Song {
    int ticksPerBeat = 0;
    std::vector<Note> notes;  ///< sorted by start, then by pitch from the top
    double end = 0;           ///< seconds until the last note-off
};

/// Parses a format 0 or 1 file. Throws std::runtime_error naming what is wrong with it.
Song Parse(std::string_view bytes);

}  // namespace Quenvar::Content::Midi
