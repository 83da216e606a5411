/*
 * Guards the parsing of outside JSON and reads it without exceptions for missing parts. Parse
 * checks the depth before it builds a tree; Member and Element then fall back to one shared null,
 * so lookups can be chained without checks between them.
 */
#include "video/VideoSiteJson.h"

namespace Quenvar::Music::VideoSiteJson {
namespace {

const Json& Null() {
    static const Json null;
    return null;
}

/// Whether the text nests arrays and objects deeper than `MaxDepth`, counted outside strings.
bool TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Level 128 still passes; the 129th open bracket refuses the text.
            if (++depth > MaxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> Parse(std::string_view text) {
    if (TooDeep(text)) return std::nullopt;
    Json tree = Json::parse(text, nullptr, false);
    if (tree.is_discarded()) return std::nullopt;
    return tree;
}

// The result points into the node or at the static null, so the node must outlive it.
const Json& Member(const Json& node, std::string_view key) {
    if (!node.is_object()) return Null();
    auto found = node.find(key);
    return found == node.end() ? Null() : *found;
}

const Json& Element(const Json& node, std::size_t index) {
    if (!node.is_array() || index >= node.size()) return Null();
    return node[index];
}

std::string Text(const Json& node) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_number() || node.is_boolean()) return node.dump();
    return {};
}

std::string Text(const Json& node, std::string_view key) {
    return Text(Member(node, key));
}

std::size_t Count(const Json& node) {
    return node.is_array() ? node.size() : 0;
}

}  // namespace Quenvar::Music::VideoSiteJson
