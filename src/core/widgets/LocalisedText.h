#pragma once

#include <span>
#include <string>
#include <string_view>

/// The interface's texts by key, in the player's language.
namespace Quenvar::Music::LocalisedText {

/// The text of `key`: from the design tables' text table once it has loaded, else from the built-in
/// texts, else the key itself. An empty key gives the empty text.
std::string Lookup(std::string_view key);
/// `text` with each "{0}", "{1}", … replaced by that parameter; "{{" and "}}" stand for braces. A
/// placeholder with no parameter, or anything else in braces, stays as it is, so a text from the tables
/// can never make formatting fail.
std::string Format(std::string_view text, std::span<const std::string> param);
/// `Lookup`, then `Format`.
std::string Of(std::string_view key, std::span<const std::string> param = {});
/// The player's language: 0 English, 1 Vietnamese.
int CurrentLanguage();

}  // namespace Quenvar::Music::LocalisedText
