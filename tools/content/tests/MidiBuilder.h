/*
 * Collects events under their absolute ticks and turns them into the bytes of a MIDI file on
 * request. Tempo changes go into one multimap, notes and programs into another, and Bytes writes
 * each as a track whose ticks become differences. Calls may come in any order of ticks, but events
 * on the same tick keep the order of the calls, so a program meant for a note there must be added
 * first.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

/// Writes small format 1 MIDI files for tests: one tempo track and one track of notes and programs.
class MidiBuilder {
public:
    explicit MidiBuilder(int ticksPerBeat) : ticksPerBeat(ticksPerBeat) {}

    // The tempo is three bytes, highest first: 500000 is 07 A1 20.
    void Tempo(long tick, unsigned microsecondsPerBeat) {
        tempo.insert({tick,
                      {0xFF, 0x51, 0x03, static_cast<unsigned char>(microsecondsPerBeat >> 16),
                       static_cast<unsigned char>(microsecondsPerBeat >> 8),
                       static_cast<unsigned char>(microsecondsPerBeat)}});
    }
    void Program(long tick, int channel, int program) {
        notes.insert(
            {tick, {static_cast<unsigned char>(0xC0 | channel), static_cast<unsigned char>(program)}});
    }
    /// A note-on, and a note-on of velocity 0 as its end, the way many writers close notes.
    void Note(long tick, int channel, int pitch, long length, int velocity = 90) {
        notes.insert({tick,
                      {static_cast<unsigned char>(0x90 | channel), static_cast<unsigned char>(pitch),
                       static_cast<unsigned char>(velocity)}});
        // For a pitch struck again on the tick where it ends, add the earlier note first, or this
        // end would follow the new start and close it.
        notes.insert({tick + length,
                      {static_cast<unsigned char>(0x90 | channel), static_cast<unsigned char>(pitch), 0}});
    }

    std::string Bytes() const {
        std::string out = "MThd";
        // The header's length of 6, then format 1, two tracks and the ticks per beat.
        Big(out, 6, 4);
        Big(out, 1, 2);
        Big(out, 2, 2);
        Big(out, static_cast<unsigned>(ticksPerBeat), 2);
        Track(out, tempo);
        Track(out, notes);
        return out;
    }

private:
    int ticksPerBeat;
    std::multimap<long, std::vector<unsigned char>> tempo, notes;

    static void Big(std::string& out, unsigned value, int count) {
        for (int i = count - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    }
    static void Track(std::string& out, const std::multimap<long, std::vector<unsigned char>>& events) {
        std::string body;
        long last = 0;
        for (const auto& [tick, bytes] : events) {
            unsigned delta = static_cast<unsigned>(tick - last);
            last = tick;
            // Seven bits a byte, lowest group last, with the high bit set on all but the last: 480
            // becomes 83 60.
            std::string quantity(1, static_cast<char>(delta & 0x7F));
            while (delta >>= 7) quantity.insert(quantity.begin(), static_cast<char>(0x80 | (delta & 0x7F)));
            body += quantity;
            body.append(bytes.begin(), bytes.end());
        }
        // The length is given because the text starts with a zero byte, which would otherwise end
        // it at once.
        body += std::string("\x00\xFF\x2F\x00", 4);
        out += "MTrk";
        Big(out, static_cast<unsigned>(body.size()), 4);
        out += body;
    }
};
