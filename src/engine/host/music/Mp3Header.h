#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

/// What the first bytes of an MP3 file say of its length, so that a song list need not read every frame:
/// an Xing, Info or VBRI header states the number of frames, and a file of one constant bit rate has as
/// many milliseconds as its audio bytes at that rate. A file with a varying rate and no such header, or one
/// whose header no longer fits the file, gives nothing: only a scan of its frames can tell.
namespace Quenvar::Mp3Header {

/// One MPEG audio frame header.
struct Frame {
    /// 1 for MPEG-1, 2 for MPEG-2, 3 for MPEG-2.5.
    int version = 0;
    int layer = 0;
    /// 0 for the free format, whose frames this cannot size.
    int bitrateKbps = 0;
    int sampleRate = 0;
    bool mono = false;
    /// The whole frame, header included; 0 for the free format.
    int bytes = 0;
    /// Samples per channel.
    int samples = 0;
};

/// The frame header in the four bytes at `bytes`, or nothing when they are not one.
std::optional<Frame> Parse(const unsigned char* bytes);

/// The length of the song in the open file `file` of `size` bytes, in milliseconds, from a few reads near
/// its start (and a few samples of its frames further in, for a constant rate); nothing when it must be
/// scanned. The length is that of what plays, without the encoder's delay and padding where the header
/// names them.
std::optional<std::int32_t> LengthMilliseconds(int file, off_t size);

}  // namespace Quenvar::Mp3Header
