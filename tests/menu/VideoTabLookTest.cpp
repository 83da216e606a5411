/*
 * Drives the Video tab in a running menu and takes screenshots of several of its states: loading,
 * filled lists, an empty search, no connection and trending that was refused. Each test opens the
 * menu once and then walks the same steps in English and in Vietnamese. The DISABLED_ prefix keeps
 * googletest from running them unless disabled tests are asked for, and a failed ASSERT ends a
 * test with its remaining pictures untaken.
 */
#include <fmt/format.h>

#include "core/services/PreserveSetting.h"
#include "engine/ui/InputField.h"
#include "menu/VideoTabGame.h"

namespace Quenvar::Music {
namespace {

/// Not a check but pictures to look at: every sub-tab of the Video tab, in English and Vietnamese,
/// saved as video-<sub-tab>-<language>.png in the temporary folder.
class VideoTabLook : public VideoTabGame {
protected:
    void Shot(const std::string& name, const std::string& language) {
        // The wait comes first, so the picture shows the settled screen and not the change to it.
        Run("wait 1");
        Run(fmt::format("shot {}/video-{}-{}.png", std::filesystem::temp_directory_path().string(), name,
                        language));
    }
};

TEST_F(VideoTabLook, DISABLED_ShowsEverySubTab) {
    ServeCatalogue();
    server.Serve("/api/youtube/v3/videos", TrendingPage({"t1", "t2", "t3", "t4", "t5", "t6"}, "P2"));
    OpenWithServers();
    for (std::string language : {"en", "vi"}) {
        PreserveSetting::GetInstance().SetLanguage(language == "vi" ? 1 : 0);
        Menu().View()->RefreshGameLanguage();
        OpenVideoTab();
        Shot("loading", language);
        ASSERT_TRUE(Until([&] { return !Titles(YoutubeTabEvent::MySong).empty(); }));
        Shot("songs", language);
        Run("tap HostSongTabButton");
        Shot("hot", language);
        Run("tap ButtonSearchYoutube");
        Run("type Beet");
        Shot("search", language);
        Run("type zz");
        // The picture before this one is taken in mid-edit; ending the edit brings up the
        // not-found notice.
        Tab().Field()->DeactivateInputField();
        Shot("notfound", language);
        Run("tap MyListTabButton");
        Shot("mylist", language);
        Run("tap YoutubeBtn");
        ASSERT_TRUE(Until([&] { return !Titles(YoutubeTabEvent::Youtube).empty(); }));
        Shot("trending", language);
        // Back to the catalogue sub-tab, whose list the next language's pass waits for first.
        Run("tap YoutubeTabButton");
    }
}

TEST_F(VideoTabLook, DISABLED_ShowsTheConnectionMessageAndTheInfoPanel) {
    // No catalogue is served here, so the song list cannot fill and its wait ends in the message.
    OpenWithServers();
    for (std::string language : {"en", "vi"}) {
        PreserveSetting::GetInstance().SetLanguage(language == "vi" ? 1 : 0);
        Menu().View()->RefreshGameLanguage();
        OpenVideoTab();
        ASSERT_TRUE(Until([&] { return Shows("MySongScrollView/MessagePanel"); }, 12));
        Shot("connection", language);
        Pause();
        Run("tap InfoBtn");
        Shot("info", language);
        Run("tap YoutubeInfoPannel/Panel");
    }
}

TEST_F(VideoTabLook, DISABLED_ShowsTrendingThatCannotBeFetched) {
    ServeCatalogue();
    // Both sources have to fail: with only this one refused, the page reader would fill the list.
    server.Set("/api/youtube/v3/videos", {403, R"({"error": {"code": 403}})"});
    server.Set("/site/feed/trending", {404, "gone"});
    OpenWithServers();
    for (std::string language : {"en", "vi"}) {
        PreserveSetting::GetInstance().SetLanguage(language == "vi" ? 1 : 0);
        Menu().View()->RefreshGameLanguage();
        OpenVideoTab();
        Pause();
        Run("tap YoutubeBtn");
        ASSERT_TRUE(Until([&] { return Shows("YoutubeScrollView/MessagePanel"); }));
        Shot("trending-offline", language);
        Run("tap YoutubeTabButton");
    }
}

}  // namespace
}  // namespace Quenvar::Music
