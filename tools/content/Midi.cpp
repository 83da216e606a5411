/*
 * Turns the bytes of a MIDI file into one list of notes timed in seconds. Parse reads the header
 * and hands each track's bytes to ReadTrack, which walks the events with a Reader of its own and
 * returns notes and tempo changes still counted in ticks. Seconds are worked out only after the
 * last track, because a tempo change in one track also times the notes of the others. Input that
 * cannot be read ends in std::runtime_error, with no partial song.
 */
#include "Midi.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace Quenvar::Content::Midi {
namespace {

/// A cursor over the bytes, failing loudly rather than reading past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    bool AtEnd() const { return position >= bytes.size(); }
    size_t Position() const { return position; }

    unsigned Byte() {
        if (AtEnd())
            throw std::runtime_error(fmt::format("the file ends inside a record at byte {}", position));
        return static_cast<unsigned char>(bytes[position++]);
    }
    unsigned Peek() const {
        if (AtEnd()) throw std::runtime_error("the file ends inside a record");
        return static_cast<unsigned char>(bytes[position]);
    }
    // Most significant byte first, so 01 E0 gives 480. A count above four would push the first
    // bytes out of the value.
    unsigned Big(int count) {
        unsigned value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | Byte();
        return value;
    }
    /// A variable-length quantity: seven bits a byte, high bit set on all but the last.
    unsigned Variable() {
        // For example, 81 48 gives 1 << 7 | 0x48, which is 200.
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            unsigned byte = Byte();
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80)) return value;
        }
        throw std::runtime_error("a variable-length number runs over four bytes");
    }
    std::string_view Take(size_t count) {
        // Compared with what is left, since position + count could wrap for a huge count. The
        // position never passes the size, so the subtraction cannot wrap.
        if (count > bytes.size() - position)
            throw std::runtime_error("a record runs past the end of the file");
        auto taken = bytes.substr(position, count);
        position += count;
        return taken;
    }

private:
    std::string_view bytes;
    size_t position = 0;
};

// Both in ticks from the start of the track; an end of -1 marks a note that is still sounding.
struct RawNote {
    long start = 0, end = -1;
    int channel = 0, pitch = 0, velocity = 0, program = 0;
};

struct Track {
    std::vector<RawNote> notes;
    std::map<long, unsigned> tempos;  ///< tick → microseconds per beat
};

Track ReadTrack(std::string_view body) {
    Reader in(body);
    Track track;
    std::array<int, 16> programs{};
    // Open notes per channel and pitch, oldest first, so that repeated notes close in order.
    std::map<std::pair<int, int>, std::vector<size_t>> open;
    long tick = 0;
    unsigned status = 0;
    while (!in.AtEnd()) {
        tick += in.Variable();
        // A byte without the high bit is already data and reuses the last status, so it is only
        // peeked at here and left for the event to read.
        if (in.Peek() & 0x80)
            status = in.Byte();
        else if (status == 0)
            throw std::runtime_error("running status with no status before it");
        if (status == 0xFF) {
            unsigned type = in.Byte();
            auto data = in.Take(in.Variable());
            if (type == 0x51 && data.size() == 3) {
                unsigned microseconds = 0;
                for (char byte : data) microseconds = microseconds << 8 | static_cast<unsigned char>(byte);
                // The bytes 07 A1 20 give 500000, or 120 beats a minute. A second change on the
                // same tick replaces the first.
                track.tempos[tick] = microseconds;
            }
            if (type == 0x2F) break;
            status = 0;  // running status does not survive meta or system events
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            in.Take(in.Variable());
            status = 0;
            continue;
        }
        int channel = static_cast<int>(status & 0x0F);
        switch (status & 0xF0) {
            case 0x80:
            case 0x90: {
                int pitch = static_cast<int>(in.Byte());
                int velocity = static_cast<int>(in.Byte());
                auto& waiting = open[{channel, pitch}];
                // A note-on with velocity 0 counts as a note-off. One that matches no open note is
                // ignored.
                if ((status & 0xF0) == 0x90 && velocity > 0) {
                    // An index rather than a pointer, because the vector moves its notes as it
                    // grows. It must be taken before the note is added.
                    waiting.push_back(track.notes.size());
                    track.notes.push_back({tick, -1, channel, pitch, velocity, programs[channel]});
                } else if (!waiting.empty()) {
                    track.notes[waiting.front()].end = tick;
                    waiting.erase(waiting.begin());
                }
                break;
            }
            case 0xA0:
            case 0xB0:
            case 0xE0: in.Take(2); break;
            case 0xC0: programs[channel] = static_cast<int>(in.Byte()); break;
            case 0xD0: in.Take(1); break;
            default: throw std::runtime_error(fmt::format("an unknown status byte {:#04x}", status));
        }
    }
    for (auto& note : track.notes)
        if (note.end < 0) note.end = tick;  // a note left hanging ends with its track
    return track;
}

}  // namespace

Song Parse(std::string_view bytes) {
    Reader in(bytes);
    if (in.Take(4) != "MThd") throw std::runtime_error("this is not a MIDI file");
    unsigned headerLength = in.Big(4);
    if (headerLength < 6) throw std::runtime_error("the MIDI header is too short");
    unsigned format = in.Big(2);
    unsigned trackCount = in.Big(2);
    unsigned division = in.Big(2);
    // Skips header fields beyond the six bytes read; the length check above keeps this subtraction
    // from wrapping.
    in.Take(headerLength - 6);
    if (format > 1) throw std::runtime_error(fmt::format("MIDI format {} is not read", format));
    // The high bit marks timing by film frames, and a zero would be divided by below.
    if (division == 0 || division & 0x8000) throw std::runtime_error("only beat-based MIDI timing is read");

    std::vector<RawNote> notes;
    // 120 beats a minute holds until a track says otherwise. This entry also guarantees a segment
    // at tick 0, which toSeconds relies on.
    std::map<long, unsigned> tempos{{0, 500000}};
    for (unsigned i = 0; i < trackCount; ++i) {
        if (in.Take(4) != "MTrk")
            throw std::runtime_error(fmt::format("track {} has no track header", i + 1));
        // The outer cursor moves past the whole chunk, even when the track's end event comes
        // before its last byte.
        auto track = ReadTrack(in.Take(in.Big(4)));
        notes.insert(notes.end(), track.notes.begin(), track.notes.end());
        for (auto [tick, tempo] : track.tempos) tempos[tick] = tempo;
    }

    // Seconds at each tempo change, so that any tick converts in one lookup.
    struct Segment {
        long tick;
        double seconds;
        double perTick;
    };
    std::vector<Segment> segments;
    for (auto [tick, tempo] : tempos) {
        double perTick = tempo / 1e6 / division;
        // With 480 ticks a beat, 500000 up to tick 960 and 250000 from there, the second segment
        // starts at 1.0 s and tick 1440 falls at 1.25 s.
        double seconds = segments.empty() ? 0.0
                                          : segments.back().seconds +
                                                (tick - segments.back().tick) * segments.back().perTick;
        segments.push_back({tick, seconds, perTick});
    }
    auto toSeconds = [&](long tick) {
        // Finds the first segment that starts after the tick; the one before it is in force.
        auto after = std::upper_bound(segments.begin(), segments.end(), tick,
                                      [](long t, const Segment& s) { return t < s.tick; });
        const Segment& segment = *std::prev(after);
        return segment.seconds + (tick - segment.tick) * segment.perTick;
    };

    Song song;
    song.ticksPerBeat = static_cast<int>(division);
    for (auto& raw : notes) {
        double start = toSeconds(raw.start);
        double end = toSeconds(raw.end);
        song.notes.push_back(
            {start, end - start, raw.start, raw.channel, raw.pitch, raw.velocity, raw.program});
        song.end = std::max(song.end, end);
    }
    std::sort(song.notes.begin(), song.notes.end(), [](const Note& a, const Note& b) {
        // Merges the tracks into time order, which Levels needs to group notes into moments;
        // within a chord the highest pitch comes first.
        return a.tick != b.tick ? a.tick < b.tick : a.pitch > b.pitch;
    });
    return song;
}

}  // namespace Quenvar::Content::Midi
