#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Reading the video site's JSON, which comes from outside: parsing never throws, an absent member or one
/// of the wrong kind reads as null, and values are read as the texts they stand for.
namespace Quenvar::Music::VideoSiteJson {

using Json = nlohmann::json;

/// Deeper nesting than any reply needs is refused, so that a hostile reply cannot exhaust the stack.
inline constexpr int MaxDepth = 128;

/// The tree of `text`, or nothing when it is not JSON or nests deeper than `MaxDepth`.
std::optional<Json> Parse(std::string_view text);

/// The member `key` of an object, or a null node.
const Json& Member(const Json& node, std::string_view key);
/// The element `index` of an array, or a null node.
const Json& Element(const Json& node, std::size_t index);

/// A string as it is, a number or a truth value as its JSON text, anything else (absent included) empty.
std::string Text(const Json& node);
std::string Text(const Json& node, std::string_view key);

/// The number of elements of an array; 0 for anything else.
std::size_t Count(const Json& node);

}  // namespace Quenvar::Music::VideoSiteJson
