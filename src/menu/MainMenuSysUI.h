#pragma once

#include <memory>
#include <string_view>

#include "data/tables/CostType.h"
#include "engine/anim/Tween.h"
#include "engine/scene/SceneObject.h"
#include "menu/MainMenuTab.h"

namespace Quenvar::Music {

class HomeTabUI;
class IHomeTabUICallback;

/// The menu screen's view over an instance of its template: it builds the tab views over their roots,
/// turns the pages to the tab asked for, and passes the screen's calls on to the tab that shows them.
/// It holds no game data of its own.
class MainMenuSysUI : public Tracked {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/MainMenuSys/MainMenu";
    /// Seconds that the pages take to glide to another tab.
    static constexpr float PageGlideSeconds = 0.3f;

    MainMenuSysUI(Ref<SceneObject> rootObj, IHomeTabUICallback* homeCallback);
    MainMenuSysUI(const MainMenuSysUI&) = delete;
    ~MainMenuSysUI() override;

    /// Destroys the tab views, then the template instance.
    void Destroy();
    /// Refits the canvas to the screen's shape.
    void ResetRootCanvas();
    /// Every shown label reads its text again in the current language, the common bars' too.
    void RefreshGameLanguage();

    /// Shows the tab's page at once, as the menu opens.
    void SetStartPage(int tab);
    /// Glides to the tab's page; a tab that is not in the tab list is ignored.
    void ToMainMenuTab(MainMenuTab tab);
    /// The tab whose page shows.
    MainMenuTab CurrentPage() const { return page; }

    /// Shows or hides the root of the Video, Library or Store tab.
    void SetYoutubeOpenStatus(bool open);
    void SetLibraryOpenStatus(bool open);
    void SetStoreOpenStatus(bool open);

    // The Home tab's parts.
    void SetRateStatus(bool rated5Star);
    void SetWatchAdsStatus(bool active);
    void SetReddotStatus(int type, bool noti);
    void SetHomeMainSong(std::string_view title, std::string_view artist);
    void SetHomeHotSongData(int id, std::string_view title, std::string_view artist, std::string_view image);
    void SetHomeHotSongData1(int id, std::string_view title, std::string_view artist, std::string_view image);
    void SetHomeHotAlbum(int id, std::string_view title, std::string_view artist, std::string_view image,
                         float cost, Data::CostType costType);

    HomeTabUI* Home() const { return homeTabUI.get(); }
    Ref<SceneObject> Root() const { return rootObj; }

private:
    Ref<SceneObject> TabRoot(MainMenuTab tab) const;
    /// Places the pages of the tab list side by side and the content at `shift` pages.
    void LayPages(float shift);

    Ref<SceneObject> rootObj;
    std::unique_ptr<HomeTabUI> homeTabUI;
    Ref<SceneObject> content;
    MainMenuTab page = MainMenuTab::HomeTab;
    /// The page the content stands at, fractions while it glides.
    float shown = 0;
    TweenId glide = 0;
};

}  // namespace Quenvar::Music
