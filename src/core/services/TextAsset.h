#pragma once

#include <string>
#include <string_view>

namespace Quenvar::Music {

/// A text file of the game's content: a level, a design table. Its bytes are kept as they were read.
struct TextAsset {
    /// The file's name without its folder and extension, as the content names it.
    std::string name;
    std::string bytes;

    std::string_view text() const { return bytes; }
    bool operator==(const TextAsset&) const = default;
};

}  // namespace Quenvar::Music
