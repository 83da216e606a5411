/*
 * Checks where ProjectSystem looks for asset packages, which paths it refuses, and how it forms
 * the address of the release description. The places depend on process-wide settings, so each test
 * changes them and puts the previous values back.
 */
#include <gtest/gtest.h>

#include "core/services/ProjectSystem.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

/// Storage in a fresh folder for the test.
struct Places : testing::Test {
    TempDir storage;
    std::string previous = Settings::Current().Get("DATA_DIR");
    Places() { Settings::Current().Set("DATA_DIR", storage.Path().string()); }
    ~Places() override { Settings::Current().Set("DATA_DIR", previous); }
};

TEST_F(Places, TheDownloadedCopyComesFirstAndAMissingPackageHasNoPath) {
    EXPECT_EQ(ProjectSystem::AssetRoot(), storage.Path().string() + "/HttpAssets");
    // The content is no real package, and the path is returned all the same: the lookup goes by
    // the file being there.
    ASSERT_TRUE(Files::ReplaceWhole(storage / "HttpAssets/levels/7", "zip"));
    EXPECT_EQ(ProjectSystem::FindAssetBundlePath("levels/7"),
              storage.Path().string() + "/HttpAssets/levels/7");
    EXPECT_EQ(ProjectSystem::FindAssetBundlePath("levels/no-such-song"), std::nullopt);
}

TEST_F(Places, PathsThatLeaveTheirFolderAreRefused) {
    // This file lies right above HttpAssets, so the first two paths lead to something that exists.
    // Their refusal therefore comes from the path itself and not from a missing file.
    ASSERT_TRUE(Files::ReplaceWhole(storage / "data.dat", "save"));
    for (std::string_view path : {"../data.dat", "levels/../../data.dat", "/etc/passwd", ""}) {
        EXPECT_EQ(ProjectSystem::FindAssetBundlePath(path), std::nullopt) << path;
        EXPECT_EQ(ProjectSystem::GetAssetBundlePath(path, false), std::nullopt) << path;
    }
}

TEST_F(Places, TheReleaseDescriptionNeedsItsHostSet) {
    std::string previous = Settings::Current().Get("RELEASE_URL");
    // Without a host the result is empty, not a bare path. With one, its closing slash is not
    // doubled.
    Settings::Current().Set("RELEASE_URL", "");
    EXPECT_EQ(ProjectSystem::RemoteUrl(), "");
    Settings::Current().Set("RELEASE_URL", "https://releases.test/");
    EXPECT_EQ(ProjectSystem::RemoteUrl(), "https://releases.test/release/android/1.0.0/version.json");
    // The fixture restores DATA_DIR alone, so this setting is put back here; a failed EXPECT does
    // not end the test before that.
    Settings::Current().Set("RELEASE_URL", previous);
}

}  // namespace
}  // namespace Quenvar::Music
