/*
 * Checks the video grid's tiles and the command panel's index checks on real scene objects,
 * without booting the whole game. The fixture builds the grid from its prefab and fills it with
 * models from Videos, which carry a pointer to the fixture's recorder. A tap on a tile travels
 * through the model to that recorder, where the test reads it back as text. The command panel test
 * uses lists of its own and records requests through listeners, so no row is really added or
 * removed.
 */
#include <fmt/format.h>

#include "dialogs/PlayerDialogs.h"
#include "engine/scene/Template.h"
#include "engine/ui/list/ListAdapter.h"
#include "engine/ui/list/VirtualList.h"
#include "menu/IYoutubeTabUICallback.h"
#include "menu/MenuComponents.h"
#include "menu/lists/CommandPanel.h"
#include "menu/lists/GridScroll.h"
#include "menu/lists/YoutubeGridView.h"
#include "menu/lists/YoutubeVideoModel.h"

namespace Quenvar::Music {
namespace {

/// Records which of its calls the tiles made.
class VideoCalls : public IYoutubeTabUICallback {
public:
    std::vector<std::string> calls;

    // Empty overrides leave no trace in `calls`, so a test comparing that list sees only make and
    // play requests.
    void OnYoutubeTabUIEvent(YoutubeTabEvent) override {}
    void OnWatchYoutubeVideo(const std::shared_ptr<YoutubeVideoModel>&) override {}
    void OnMakeLevel(const std::shared_ptr<YoutubeVideoModel>& model) override {
        calls.push_back("make " + model->videoData.ti);
    }
    void OnPlayYoutube(const std::shared_ptr<YoutubeVideoModel>& model) override {
        calls.push_back("play " + model->videoData.ti);
    }
    void DeleteFromMySong(const std::shared_ptr<YoutubeVideoModel>&) override {}
    void ChangeVideoInfo(const std::shared_ptr<YoutubeVideoModel>&, bool, const std::string&,
                         const std::string&, ChangeSuccess) override {}
    void OnFavorites(const std::shared_ptr<YoutubeVideoModel>&, Ref<SceneObject>, Ref<SceneObject>) override {
    }
};

class VideoGrid : public PlayerDialogs {
protected:
    VideoCalls calls;
    Ref<SceneObject> grid;

    VideoGrid() {
        RegisterMenuComponents();
        // As in a tab: over the screen's canvas, at the reference size.
        grid = Templates::Instantiate("Prefabs/MainMenuSys/VideoGrid", MakeCanvas(0.6f));
        // One frame has to run before the tests look at the grid; they expect its pool to be
        // filled by then.
        Frame();
    }
    GridScroll& Grid() { return *grid->Get<GridScroll>(); }

    MusicModels Videos(int count) {
        MusicModels models;
        for (int i = 0; i < count; ++i) {
            Data::YoutubeSongData video;
            video.ID = i;
            video.ti = fmt::format("Video {}", i);
            // Lengths are in milliseconds, a minute apart: video 0 has 65000, shown as 1:05, and
            // video 2 has 185000, shown as 3:05.
            video.du = 65000 + i * 60000;
            // Even numbers get the flag that makes a tap play; odd ones ask for a level instead.
            models.push_back(std::make_shared<YoutubeVideoModel>(video, &calls, nullptr, i % 2 == 0,
                                                                 YoutubeTabEvent::Youtube));
        }
        return models;
    }
    int Shown() {
        // Counts active tiles only, since unused ones stay in Items() while hidden.
        return int(std::count_if(Grid().Items().begin(), Grid().Items().end(),
                                 [](auto& tile) { return tile->Object().ActiveSelf(); }));
    }
    std::string Label(int tile, std::string_view part) {
        // The type is qualified because this method's own name hides it here. `part` must exist in
        // the tile, as the result of Find is used unchecked.
        return Grid().Items()[std::size_t(tile)]->Object().Find(part)->Get<Quenvar::Label>()->Text();
    }
};

TEST_F(VideoGrid, ShowsTheVideosGivenFromItsPoolAndGrowsItWhenShort) {
    ASSERT_EQ(Grid().Items().size(), 50u);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Grid().Items()[0]->Object().Name(), "Grid Item");

    Grid().SetModels(Videos(3));
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(Label(0, "VideoName"), "Video 0");
    EXPECT_EQ(Label(0, "VideoTime"), "1:05");
    EXPECT_EQ(Label(2, "VideoTime"), "3:05");

    // Three more than the 50 pooled tiles, so exactly three are added; the shorter list after it
    // hides tiles but drops none.
    Grid().SetModels(Videos(53));
    EXPECT_EQ(Grid().Items().size(), 53u);
    EXPECT_EQ(Shown(), 53);
    Grid().SetModels(Videos(2));
    EXPECT_EQ(Shown(), 2);
    // A second call adds another 50 to the 53 already there, and the new tiles start hidden.
    Grid().InitPool();
    EXPECT_EQ(Grid().Items().size(), 103u);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(VideoGrid, ATilePlaysItsLevelOrAsksForOne) {
    Grid().SetModels(Videos(2));
    RunFor(0.6);
    Tap(CentrePixel(*Grid().Items()[0]->Object().Find("Thumbnail")));
    // Spaces the two taps out, so that the second counts as a tap of its own.
    RunFor(0.6);
    Tap(CentrePixel(*Grid().Items()[1]->Object().Find("Thumbnail")));
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"play Video 0", "make Video 1"}));
}

/// A list of `count` plain rows.
class Rows : public ListAdapter {
public:
    int count;
    explicit Rows(int count) : count(count) {}
    int ItemCount() const override { return count; }
    void Bind(ViewHolder&, int) override {}
};

TEST_F(VideoGrid, TheCommandPanelAsksForRowsOnlyWithinTheFirstList) {
    auto lists = SceneObject::Create("Lists", DialogParts::UiParent());
    auto first = lists->Add<VirtualList>();
    first->SetAdapter(std::make_unique<Rows>(4));
    auto panel = SceneObject::Create("Panel", DialogParts::UiParent())->Add<CommandPanel>();
    panel->Init(first);
    EXPECT_EQ(panel->AdaptersCount(), 1);

    std::vector<std::string> asked;
    panel->AddItemRequested.AddListener([&](int index) { asked.push_back(fmt::format("add {}", index)); });
    // Declared ahead of the listener, which captures it by reference: the id is known only once
    // AddListener has returned.
    UiEvent<int>::Id once = 0;
    once = panel->RemoveItemRequested.AddListener([&](int index) {
        asked.push_back(fmt::format("remove {}", index));
        panel->RemoveItemRequested.RemoveListener(once);
    });
    // With four rows, true means the end and false the start: adding gives 4 and 0, while removing
    // at the end gives 3, the last row. Adding at 5 or -1 is refused.
    panel->AddItemWithChecks(true);
    panel->AddItemWithChecks(false);
    panel->AddItemWithChecks(5);
    panel->AddItemWithChecks(-1);
    panel->RemoveItemWithChecks(true);
    // Accepted by the panel but not recorded, because the listener removed itself during the call
    // before.
    panel->RemoveItemWithChecks(false);
    EXPECT_EQ(asked, (std::vector<std::string>{"add 4", "add 0", "remove 3"}))
        << "places beyond the list are refused, and a listener may leave as it is called";
    asked.clear();
    panel->RemoveItemRequested.AddListener(
        [&](int index) { asked.push_back(fmt::format("remove {}", index)); });
    // Index 4 is a valid place to add but not to remove, as the last of four rows is 3.
    panel->RemoveItemWithChecks(4);
    panel->RemoveItemWithChecks(0);
    EXPECT_EQ(asked, (std::vector<std::string>{"remove 0"}));

    int visited = 0;
    panel->Init({first, SceneObject::Create("Other", DialogParts::UiParent())->Add<VirtualList>()}, false,
                false, false, false, false, false);
    panel->DoForAllAdapters([&](VirtualList&) { ++visited; });
    EXPECT_EQ(visited, 2);
    panel->Init(std::vector<Ref<VirtualList>>{}, false, false, false, false, false, false);
    asked.clear();
    panel->RemoveItemWithChecks(true);
    EXPECT_TRUE(asked.empty()) << "no list, no row to remove";
}

}  // namespace
}  // namespace Quenvar::Music
