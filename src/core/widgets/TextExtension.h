#pragma once

#include <string_view>

#include "engine/ui/Label.h"

/// Small additions to labels.
namespace Quenvar::Music::TextExtension {

/// Shows `str` on the label, cut short with "..." when it does not fit the label's rectangle: a single
/// line is cut where it grows wider than the rectangle, a wrapping label after its last line that fits.
void SetTextWidthEllipsis(Label& text, std::string_view str);

}  // namespace Quenvar::Music::TextExtension
