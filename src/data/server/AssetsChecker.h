#pragma once

namespace Quenvar::Music {

/// Tells, before the version check, whether content that the game cannot start without is missing.
class AssetsChecker {
public:
    /// True when the file list (the downloaded one, else the built-in one) marks a file mandatory that the
    /// built-in content lacks. Folders and hidden names never count. No list, an empty one or an
    /// unreadable one gives false.
    static bool CheckNeedDownload();
};

}  // namespace Quenvar::Music
