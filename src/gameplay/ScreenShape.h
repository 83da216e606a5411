#pragma once

namespace Quenvar::Music {

/// The screen's size in pixels as the play scene last fitted itself to it: kept in the preference store,
/// so that a change is noticed, and the current screen's until something is stored.
struct ScreenShape {
    int width = 0;
    int height = 0;

    /// The stored size, each side defaulting to the current screen's.
    static ScreenShape Stored();
    /// The host's drawable size now.
    static ScreenShape Current();
    /// Stores this size.
    void Store() const;

    bool operator==(const ScreenShape&) const = default;
};

}  // namespace Quenvar::Music
