#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quenvar::Music::Data {

/// The body of a level upload to the content server: a video song and the text of the level made from
/// it. An absent member is left out of the JSON.
struct YoutubeLevelUpload {
    /// The video id.
    std::optional<std::string> n;
    /// The song's id.
    std::optional<std::int32_t> id;
    /// Title, artist and thumbnail address.
    std::optional<std::string> t;
    std::optional<std::string> a;
    std::optional<std::string> th;
    /// Duration in milliseconds.
    std::optional<std::int32_t> d;
    /// The view count as shown.
    std::optional<std::string> v;
    /// The whole text of the level file.
    std::optional<std::string> c;

    /// A JSON object with the present members in the order above.
    std::string ToJson() const;
};

}  // namespace Quenvar::Music::Data
