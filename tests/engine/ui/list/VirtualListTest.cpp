#include "engine/ui/list/VirtualList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/list/ListComponents.h"
#include "support/AllocationCounter.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

constexpr int Song = 0;
constexpr int Header = 1;

struct Item {
    int kind = Song;
    /// Negative: the length of the kind's row template.
    float size = 100;
    std::string name;
};

std::vector<Item> Songs(int count, float size = 100) {
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) items.push_back({Song, size, fmt::format("Item{}", i)});
    return items;
}

/// A box that takes pointers.
Ref<SceneObject> PointerBox(std::string name, SceneObject& parent, Vec2 size) {
    auto object = SceneObject::Create(std::move(name), &parent);
    RectTransform::Of(*object).SetSizeDelta(size);
    object->Add<UiImage>();
    return object;
}

/// Square rows (songs 100, headers 60, so their templates' length is the same either way round) that
/// take pointers, with a play button on the songs; a bind names the row after its item.
class TestAdapter : public ListAdapter {
public:
    std::vector<Item> items;
    std::vector<int> clicked;
    int made = 0;
    int binds = 0;

    explicit TestAdapter(std::vector<Item> list) : items(std::move(list)) {
        SetRowFactory(Song, [](SceneObject& parent) {
            auto row = PointerBox("Song", parent, {100, 100});
            PointerBox("Play", *row, {80, 60})->Add<Button>();
            return row;
        });
        SetRowFactory(Header, [](SceneObject& parent) { return PointerBox("Header", parent, {60, 60}); });
    }

    int ItemCount() const override { return int(items.size()); }
    int KindOf(int index) const override { return items[std::size_t(index)].kind; }
    float SizeOf(int index) const override { return items[std::size_t(index)].size; }
    std::unique_ptr<ViewHolder> CreateHolder(int kind, SceneObject& parent) override {
        auto holder = ListAdapter::CreateHolder(kind, parent);
        ++made;
        if (auto play = holder->Find<Button>("Play"))
            play->onClick.AddListener([this, shown = holder.get()] { clicked.push_back(shown->Index()); });
        return holder;
    }
    void Bind(ViewHolder& holder, int index) override {
        ++binds;
        holder.Root().SetName(items[std::size_t(index)].name);
    }
};

/// A list in a 400×600 window in the middle of the screen: window pixels 160 to 560 across, 340 to 940
/// down.
class VirtualLists : public UiTest {
protected:
    static constexpr float Left = 160, Top = 340, Width = 400, Height = 600;

    Ref<SceneObject> canvas = MakeCanvas();
    Ref<SceneObject> object = Target("List", canvas, {Width, Height});
    Ref<VirtualList> list = object->Add<VirtualList>();
    TestAdapter* adapter = nullptr;

    void Show(std::vector<Item> items) {
        auto made = std::make_unique<TestAdapter>(std::move(items));
        adapter = made.get();
        list->SetAdapter(std::move(made));
        Frame();
    }

    ViewHolder& Row(int index) {
        ViewHolder* holder = list->HolderAt(index);
        if (!holder) throw std::runtime_error(fmt::format("item {} has no row", index));
        return *holder;
    }
    Rect RowRect(int index) { return UiSystem::WindowRect(Row(index).Rect()); }
    /// Every row shown holds its own item, in order.
    void ExpectRowsMatchItems() {
        int previous = -1;
        for (int index = list->FirstVisibleIndex(); index <= list->LastVisibleIndex(); ++index) {
            ViewHolder& row = Row(index);
            EXPECT_EQ(row.Index(), index);
            EXPECT_EQ(row.Root().Name(), adapter->items[std::size_t(index)].name);
            EXPECT_GT(index, previous);
            previous = index;
        }
    }
    void Pull(Vec2 by) {
        Vec2 from{360, 640};
        DragTo(0, from, from + by, 8);
        Up(0, from + by);
        Frame();
    }
};

TEST_F(VirtualLists, OnlyTheRowsOnScreenExistAndTheyAreReusedWhileScrolling) {
    Show(Songs(10000));
    // 600 of view and 60 of margin each way over rows of 100: rows 0 to 6.
    EXPECT_EQ(list->ShownCount(), 7);
    EXPECT_EQ(list->HolderCount(), 7);
    EXPECT_EQ(list->FirstVisibleIndex(), 0);
    EXPECT_EQ(list->LastVisibleIndex(), 5);
    EXPECT_NEAR(list->ContentLength(), 1'000'000, 1e-3);

    // The wheel, then a fling: rows come and go, but no more are made than the 720 of view and margins
    // can meet: 9.
    for (int i = 0; i < 5; ++i) {
        Send(HostEvent::Kind::Wheel, 0, {360, 640});
        host.events.back().amount = -2;
        Frame();
    }
    EXPECT_NEAR(list->ScrollOffset(), 5 * 2 * EventSystem::WheelStep, 1e-3);
    ExpectRowsMatchItems();
    DragTo(0, {360, 900}, {360, 400}, 3);
    Up(0, {360, 400});
    RunFor(3);
    EXPECT_GT(list->ScrollOffset(), 1500);
    ExpectRowsMatchItems();
    EXPECT_LE(list->HolderCount(), 9);
    EXPECT_EQ(adapter->made, list->HolderCount());

    // A jump far down rebinds the same rows.
    int binds = adapter->binds;
    list->SetScrollOffset(500'050);
    EXPECT_EQ(list->FirstVisibleIndex(), 5000);
    EXPECT_NEAR(RowRect(5000).y, Top - 50, 1e-3);
    ExpectRowsMatchItems();
    EXPECT_EQ(adapter->binds - binds, list->ShownCount());
    EXPECT_LE(list->HolderCount(), 9);

    // Standing still costs no binds and no allocations.
    binds = adapter->binds;
    RunFor(0.1);
    EXPECT_EQ(AllocationsDuring([&] { RunFor(10.0 / 60); }), 0);
    EXPECT_EQ(adapter->binds, binds);
}

/// Items of two kinds and many lengths, some left to their template's length.
std::vector<Item> MixedItems() {
    std::vector<Item> items;
    for (int i = 0; i < 200; ++i) {
        bool header = i % 7 == 0;
        float size = header || i % 3 == 0 ? -1 : float(80 + (i * 37) % 90);
        items.push_back({header ? Header : Song, size, fmt::format("Item{}", i)});
    }
    return items;
}

TEST_F(VirtualLists, RowsOfMixedKindsAndLengthsArePlacedEndToEndInListsAndGrids) {
    struct Case {
        VirtualList::Direction direction;
        int columns;
        float spacing, columnSpacing;
        Padding padding;
    };
    using enum VirtualList::Direction;
    const Case cases[] = {
        {Vertical, 1, 10, 10, {20, 30, 40, 50}},
        {Vertical, 3, 10, 5, {20, 30, 40, 50}},
        {Horizontal, 1, 8, 8, {15, 25, 35, 45}},
        {Horizontal, 2, 0, 12, {0, 0, 10, 10}},
    };
    std::vector<Item> items = MixedItems();
    for (const Case& test : cases) {
        SCOPED_TRACE(
            fmt::format("columns {}, {}", test.columns, test.direction == Vertical ? "vertical" : "across"));
        list->SetDirection(test.direction);
        list->SetColumns(test.columns);
        list->SetSpacing(test.spacing);
        list->SetColumnSpacing(test.columnSpacing);
        list->SetPadding(test.padding);
        list->SetOverscan(0);
        Show(items);

        // Worked out the long way: lines of `columns` items, each as long as its longest item.
        bool vertical = test.direction == Vertical;
        float start = vertical ? test.padding.top : test.padding.left;
        float end = vertical ? test.padding.bottom : test.padding.right;
        float crossStart = vertical ? test.padding.left : test.padding.top;
        float cross = (vertical ? Width - test.padding.left - test.padding.right
                                : Height - test.padding.top - test.padding.bottom);
        float cell = (cross - test.columnSpacing * float(test.columns - 1)) / float(test.columns);
        std::vector<float> offsets, lengths;
        float along = start;
        for (std::size_t line = 0; line * std::size_t(test.columns) < items.size(); ++line) {
            float longest = 0;
            for (std::size_t i = line * std::size_t(test.columns);
                 i < std::min(items.size(), (line + 1) * std::size_t(test.columns)); ++i) {
                float length = items[i].size >= 0 ? items[i].size : items[i].kind == Header ? 60 : 100;
                offsets.push_back(along);
                lengths.push_back(length);
                longest = std::max(longest, length);
            }
            along += longest + test.spacing;
        }
        EXPECT_NEAR(list->ContentLength(), along - test.spacing + end, 1e-2);

        float scrolled = 1234;
        list->SetScrollOffset(scrolled);
        float view = vertical ? Height : Width;
        int shown = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            bool onScreen = offsets[i] + lengths[i] > scrolled && offsets[i] < scrolled + view;
            if (!onScreen) continue;
            ++shown;
            Rect rect = RowRect(int(i));
            float column = float(i % std::size_t(test.columns));
            float across = crossStart + column * (cell + test.columnSpacing);
            Rect expected = vertical ? Rect{Left + across, Top + offsets[i] - scrolled, cell, lengths[i]}
                                     : Rect{Left + offsets[i] - scrolled, Top + across, lengths[i], cell};
            EXPECT_NEAR(rect.x, expected.x, 0.01) << i;
            EXPECT_NEAR(rect.y, expected.y, 0.01) << i;
            EXPECT_NEAR(rect.width, expected.width, 0.01) << i;
            EXPECT_NEAR(rect.height, expected.height, 0.01) << i;
            EXPECT_EQ(Row(int(i)).Kind(), items[i].kind);
        }
        // Whole lines show, so a grid may show items of a line that lie past their own shorter ends.
        EXPECT_GE(list->ShownCount(), shown);
        EXPECT_EQ(list->ShownCount(), list->LastVisibleIndex() - list->FirstVisibleIndex() + 1);
        ExpectRowsMatchItems();
    }
}

TEST_F(VirtualLists, InsertingAndRemovingKeepsTheRowsOnScreenStill) {
    Show(Songs(100));
    list->SetScrollOffset(5030);
    ASSERT_EQ(list->FirstVisibleIndex(), 50);
    ViewHolder* top = &Row(50);
    ViewHolder* next = &Row(51);
    Rect topRect = RowRect(50);
    std::uint32_t topBind = top->Generation();

    auto insert = [&](int at, int count) {
        for (int i = 0; i < count; ++i)
            adapter->items.insert(adapter->items.begin() + at, {Song, 100, fmt::format("New{}", at + i)});
        list->NotifyItemsInserted(at, count);
    };
    auto remove = [&](int at, int count) {
        adapter->items.erase(adapter->items.begin() + at, adapter->items.begin() + at + count);
        list->NotifyItemsRemoved(at, count);
    };

    // Above the view: the same rows stay where they were, holding the same items, not drawn again.
    insert(10, 3);
    EXPECT_EQ(list->HolderAt(53), top);
    EXPECT_EQ(top->Index(), 53);
    EXPECT_EQ(RowRect(53), topRect);
    EXPECT_EQ(top->Generation(), topBind);
    // Below it: nothing moves.
    insert(80, 2);
    EXPECT_EQ(RowRect(53), topRect);
    remove(0, 5);
    EXPECT_EQ(list->HolderAt(48), top);
    EXPECT_EQ(RowRect(48), topRect);
    ExpectRowsMatchItems();

    // The top row itself goes: the rows below close up under the view.
    remove(48, 1);
    EXPECT_EQ(list->HolderAt(48), next);
    EXPECT_EQ(RowRect(48), topRect);
    EXPECT_EQ(adapter->items[48].name, "Item51");
    ExpectRowsMatchItems();

    // At the top, what arrives first is seen.
    list->SetScrollOffset(0);
    insert(0, 1);
    EXPECT_EQ(list->FirstVisibleIndex(), 0);
    EXPECT_EQ(Row(0).Root().Name(), "New0");
    EXPECT_EQ(RowRect(0).y, Top);

    // Appended at the end of the view: the rows on screen stay, unless the end edge is to stay.
    list->SetScrollOffset(list->ContentLength() - Height);
    float atEnd = list->ScrollOffset();
    insert(list->ItemCount(), 2);
    EXPECT_EQ(list->ScrollOffset(), atEnd);
    adapter->items.push_back({Song, 100, "Last"});
    list->NotifyItemsInserted(list->ItemCount(), 1, VirtualList::Keep::EndEdge);
    EXPECT_NEAR(list->ScrollOffset(), list->ContentLength() - Height - 200, 1e-3);
    EXPECT_EQ(list->ItemCount(), int(adapter->items.size()));

    // Everything replaced, shorter than the view: every row is drawn again and the list comes to rest
    // at the start.
    adapter->items = Songs(3);
    list->ResetItems();
    RunFor(1);
    EXPECT_EQ(list->ShownCount(), 3);
    EXPECT_NEAR(list->ScrollOffset(), 0, 0.5);
    ExpectRowsMatchItems();
}

TEST_F(VirtualLists, ScrollsToAnItemAtOnceOrGliding) {
    // Asked before the list has started: it goes there once it has its rows.
    list->ScrollToIndex(30);
    Show(MixedItems());
    EXPECT_EQ(list->FirstVisibleIndex(), 30);
    EXPECT_NEAR(RowRect(30).y, Top, 0.01);

    list->ScrollToIndex(40, false, 0.5f);
    Rect centred = RowRect(40);
    EXPECT_NEAR(centred.y + centred.height / 2, Top + Height / 2, 0.01);

    // The end of the content stops at the end of the view.
    list->ScrollToIndex(199);
    EXPECT_NEAR(list->ScrollOffset(), list->ContentLength() - Height, 0.01);
    EXPECT_EQ(list->LastVisibleIndex(), 199);

    list->ScrollToIndex(10, true);
    Frame();
    float partWay = list->ScrollOffset();
    EXPECT_GT(partWay, list->ItemOffset(10) + 100);
    EXPECT_TRUE(list->IsScrollingToIndex());
    RunFor(2);
    EXPECT_FALSE(list->IsScrollingToIndex());
    EXPECT_EQ(list->ScrollOffset(), list->ItemOffset(10));
    ExpectRowsMatchItems();

    // A finger on the list takes over from a glide.
    list->ScrollToIndex(150, true);
    Frame();
    DragTo(0, {360, 640}, {360, 600}, 4);
    EXPECT_FALSE(list->IsScrollingToIndex());
    Up(0, {360, 600});
    RunFor(2);
    EXPECT_LT(list->ScrollOffset(), list->ItemOffset(150) - 1000);
}

TEST_F(VirtualLists, PullingTheStartFarEnoughAndLettingGoRefreshesOnceUntilDone) {
    Show(Songs(30));
    Frame();
    auto spinner = Box("Spinner", list->Content()->ObjectRef(), {40, 40});
    list->SetRefreshIndicator(spinner);
    EXPECT_FALSE(spinner->ActiveSelf());

    // Nobody listens: a pull only springs back.
    Pull({0, 400});
    EXPECT_FALSE(list->IsRefreshing());
    RunFor(1.5);
    EXPECT_NEAR(RowRect(0).y, Top, 0.5);

    int refreshes = 0;
    list->onRefresh.AddListener([&refreshes] { ++refreshes; });
    // Not far enough: the content follows less than the finger, and stays under the threshold.
    Pull({0, 150});
    EXPECT_EQ(refreshes, 0);
    RunFor(1.5);

    // Far enough.
    DragTo(0, {360, 640}, {360, 1040}, 8);
    EXPECT_GT(list->PullDistance(), list->PullThreshold());
    EXPECT_TRUE(spinner->ActiveSelf());
    EXPECT_EQ(refreshes, 0);
    Up(0, {360, 1040});
    Frame();
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(list->IsRefreshing());

    // The gap stays open, the indicator in it, and another pull asks for nothing more.
    RunFor(1.5);
    EXPECT_NEAR(RowRect(0).y, Top + list->RefreshGap(), 0.5);
    EXPECT_TRUE(spinner->ActiveSelf());
    EXPECT_NEAR(UiSystem::WindowRect(RectTransform::Of(*spinner)).Center().y, Top + list->RefreshGap() / 2,
                0.5);
    Pull({0, 400});
    RunFor(1.5);
    EXPECT_EQ(refreshes, 1);

    list->EndRefresh();
    EXPECT_NEAR(RowRect(0).y, Top + list->RefreshGap(), 0.5);
    RunFor(1.5);
    EXPECT_NEAR(RowRect(0).y, Top, 0.5);
    EXPECT_FALSE(spinner->ActiveSelf());
    EXPECT_FALSE(list->IsRefreshing());
}

TEST_F(VirtualLists, ReachingTheEndAsksForMoreOnceAPage) {
    Show(Songs(30));
    int asks = 0;
    list->onLoadMore.AddListener([&asks] { ++asks; });
    list->SetScrollOffset(3000 - Height - 1);
    RunFor(0.1);
    EXPECT_EQ(asks, 0);

    list->SetScrollOffset(3000 - Height);
    RunFor(0.5);
    EXPECT_EQ(asks, 1);
    EXPECT_TRUE(list->IsLoadingMore());
    EXPECT_NEAR(list->ContentLength(), 3000 + list->LoadingGap(), 1e-3);

    // The next page arrives below the rows on screen.
    auto more = Songs(45);
    adapter->items.insert(adapter->items.end(), more.begin() + 30, more.end());
    list->NotifyItemsInserted(30, 15);
    list->EndLoadMore();
    EXPECT_NEAR(list->ScrollOffset(), 3000 - Height, 1e-3);
    RunFor(0.2);
    EXPECT_EQ(asks, 1);
    list->ScrollToIndex(44);
    RunFor(0.2);
    EXPECT_EQ(asks, 2);

    // The last page was empty: staying at the end asks no more, a pull past it and letting go does.
    list->EndLoadMore();
    RunFor(0.5);
    EXPECT_EQ(asks, 2);
    Pull({0, -400});
    EXPECT_EQ(asks, 3);
}

TEST_F(VirtualLists, ALateCallbackCanTellThatItsRowNowShowsSomethingElse) {
    Show(Songs(100));
    int applied = 0;
    ViewHolder& first = Row(0);
    auto picture = first.WhileBound([&applied] { ++applied; });
    ViewHolder::Ticket ticket = first.CurrentTicket();
    ViewHolder::Ticket neighbour = Row(1).CurrentTicket();
    picture();
    EXPECT_EQ(applied, 1);

    // Drawn again in place: the old bind is over, the neighbour's is not.
    list->NotifyItemsChanged(0);
    EXPECT_FALSE(ticket.IsCurrent());
    EXPECT_TRUE(neighbour.IsCurrent());

    // Reused for another item further down.
    ticket = first.CurrentTicket();
    auto late = first.WhileBound([&applied] { ++applied; });
    list->SetScrollOffset(5000);
    EXPECT_GE(first.Index(), 49);
    EXPECT_FALSE(ticket.IsCurrent());
    late();
    EXPECT_EQ(applied, 1);

    // Its item removed, the last, so that the row waits unused.
    list->ScrollToIndex(99);
    ViewHolder& last = Row(99);
    ViewHolder::Ticket removed = last.CurrentTicket();
    adapter->items.pop_back();
    list->NotifyItemsRemoved(99);
    EXPECT_FALSE(last.IsBound());
    EXPECT_FALSE(removed.IsCurrent());

    // Gone with the list.
    ticket = Row(95).CurrentTicket();
    object->Destroy();
    EXPECT_FALSE(ticket.IsCurrent());
}

TEST_F(VirtualLists, ADragThatStartsOnARowsButtonScrollsInsteadOfClicking) {
    Show(Songs(100));
    auto play = [&](int index) { return CentrePixel(*Row(index).Find("Play")); };
    Tap(play(2));
    EXPECT_EQ(adapter->clicked, std::vector<int>{2});

    Vec2 start = play(2);
    DragTo(0, start, start - Vec2{0, 300}, 10);
    Up(0, start - Vec2{0, 300});
    Frame();
    EXPECT_EQ(adapter->clicked, std::vector<int>{2});
    EXPECT_NEAR(list->ScrollOffset(), 300, 40);

    // The rows moved on; a tap reaches the item that a reused row shows now.
    RunFor(3);
    int last = list->LastVisibleIndex();
    Tap(play(last - 1));
    EXPECT_EQ(adapter->clicked, (std::vector<int>{2, last - 1}));
}

TEST_F(VirtualLists, ChangesToldWronglyOrFromInsideABindAreReadAgainWhole) {
    Show(Songs(100));
    list->SetScrollOffset(2000);
    // Five arrived, one was told of.
    auto more = Songs(5);
    adapter->items.insert(adapter->items.begin(), more.begin(), more.end());
    list->NotifyItemsInserted(0, 1);
    EXPECT_EQ(list->ItemCount(), 105);
    ExpectRowsMatchItems();
    // Three went without a word: the rows past the end are not asked for.
    adapter->items.resize(102);
    list->SetScrollOffset(list->ContentLength() - Height);
    EXPECT_EQ(list->LastVisibleIndex(), 104);
    EXPECT_EQ(list->HolderAt(104), nullptr);

    // A bind that renames the items it draws, and says so, sees its change shown once the binds are done.
    struct Renaming : TestAdapter {
        using TestAdapter::TestAdapter;
        bool renamed = false;
        void Bind(ViewHolder& holder, int index) override {
            TestAdapter::Bind(holder, index);
            if (renamed) return;
            renamed = true;
            for (Item& item : items) item.name += "'";
            List()->NotifyItemsChanged(0, int(items.size()));
        }
    };
    auto renaming = std::make_unique<Renaming>(Songs(50));
    adapter = renaming.get();
    list->SetAdapter(std::move(renaming));
    EXPECT_EQ(Row(0).Root().Name(), "Item0'");
    ExpectRowsMatchItems();
}

/// Lists described in templates, with rows from templates.
class VirtualListTemplates : public VirtualLists {
protected:
    TempDir assets;
    Settings saved = Settings::Current();

    VirtualListTemplates() {
        Settings::Current().Set("ASSETS_DIR", assets.Path().string());
        Templates::Forget();
        RegisterUiComponents();
        RegisterListComponents();
        Write("Prefabs/Tile", R"(<Object name="Tile"><RectTransform size="90,90"/><Image/></Object>)");
    }
    ~VirtualListTemplates() override {
        Settings::Current() = saved;
        Templates::Forget();
    }
    void Write(std::string_view path, std::string_view text) {
        ASSERT_TRUE(Files::ReplaceWhole(assets / "Resources" / (std::string(path) + ".xml"), text));
    }
};

TEST_F(VirtualListTemplates, ATemplateSetsTheListUpAndAKindsTemplateSizesItsRows) {
    Write("Prefabs/Tiles", R"(<Object name="Tiles">
        <RectTransform size="400,600"/><Image/>
        <Object name="Viewport"><RectTransform fill="true"/>
          <Object name="Content"><Object name="Spinner"><RectTransform size="40,40"/></Object></Object>
        </Object>
        <VirtualList direction="horizontal" columns="2" spacing="8" columnSpacing="4" padding="10"
                     paddingTop="20" overscan="0" movement="clamped" pullThreshold="50" refreshGap="60"
                     loadingGap="70" refreshIndicator="Spinner"/>
      </Object>)");
    auto tiles = Templates::Instantiate("Prefabs/Tiles", canvas);
    auto made = tiles->Get<VirtualList>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetDirection(), VirtualList::Direction::Horizontal);
    EXPECT_EQ(made->Columns(), 2);
    EXPECT_EQ(made->Spacing(), 8);
    EXPECT_EQ(made->ColumnSpacing(), 4);
    EXPECT_EQ(made->GetPadding(), (Padding{10, 10, 20, 10}));
    EXPECT_EQ(made->GetMovementType(), ScrollView::MovementType::Clamped);
    EXPECT_EQ(made->PullThreshold(), 50);
    EXPECT_EQ(made->RefreshGap(), 60);
    EXPECT_EQ(made->LoadingGap(), 70);

    struct TileAdapter : ListAdapter {
        TileAdapter() { SetRowTemplate(0, "Prefabs/Tile"); }
        int ItemCount() const override { return 20; }
        void Bind(ViewHolder&, int) override {}
    };
    made->SetAdapter(std::make_unique<TileAdapter>());
    Frame();
    // Two tiles a column, 90 wide as their template is, from 10 in, 8 apart; the spinner waits unseen.
    Rect view = UiSystem::WindowRect(RectTransform::Of(*tiles));
    Rect third = UiSystem::WindowRect(made->HolderAt(2)->Rect());
    EXPECT_NEAR(third.x - view.x, 10 + 90 + 8, 0.01);
    EXPECT_NEAR(third.y - view.y, 20, 0.01);
    EXPECT_NEAR(third.height, (600 - 30 - 4) / 2.0f, 0.01);
    EXPECT_NEAR(made->ContentLength(), 10 + 10 * 98 - 8 + 10, 0.01);
    EXPECT_FALSE(tiles->Find("Spinner")->ActiveSelf());

    Write("Prefabs/Broken", R"(<Object name="Broken">
        <VirtualList direction="diagonal"/></Object>)");
    try {
        Templates::Instantiate("Prefabs/Broken", canvas);
        ADD_FAILURE() << "a list that goes diagonally was made";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("Broken.xml:2"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("vertical, horizontal"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Quenvar
