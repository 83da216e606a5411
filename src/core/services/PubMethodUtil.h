#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

/// Small shared helpers.
namespace Quenvar::Music::PubMethod {

/// The index of the first element equal to `id`, or -1.
int GetIndexFromList(int id, const std::vector<int>& idList);

/// A progress bar that fills in steps of 0.05 every 0.01 s, then calls `onLoadedCallback`: for loads that
/// finish too fast to show any progress of their own. Start it with `Routines::Start`.
Routine FakeDownloadingCallback(std::function<void(float)> loadingCallback,
                                std::function<void()> onLoadedCallback);

/// A number for a text id, the same on every device: the first four bytes of the text's MD5 digest, read
/// as a little-endian signed integer. Turns video ids into song ids.
int ConvertToInt(std::string_view str);
/// The file's MD5 in lower-case hex, from the built-in content when `isStreamingPath`; none when it cannot
/// be read.
std::optional<std::string> CalculateMD5(std::string_view filePath, bool isStreamingPath);

/// Vietnamese text with its accented vowels made plain and "đ" made "d", for searching.
std::string RemoveVietnameseTone(std::string_view text);
/// Whether the text holds any of the letters that `RemoveVietnameseTone` changes.
bool CheckVietNameseTone(std::string_view text);

}  // namespace Quenvar::Music::PubMethod
