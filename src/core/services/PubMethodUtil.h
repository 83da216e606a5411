#pragma once

#include <functional>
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

/// Vietnamese text with its accented vowels made plain and "đ" made "d", for searching.
std::string RemoveVietnameseTone(std::string_view text);
/// Whether the text holds any of the letters that `RemoveVietnameseTone` changes.
bool CheckVietNameseTone(std::string_view text);

}  // namespace Quenvar::Music::PubMethod
