/*
 * Lays the active children of the content side by side as pages of the viewport's size and glides
 * the strip to the current page. The page changes either through SetPage or, during a drag, in
 * SetContentAnchoredPosition; both raise a refresh flag for the tab being left and mark a rest as
 * pending. LateUpdate then moves the strip, and once it stands still on its page SettleRefresh
 * resets the flagged tabs. Page numbers double as indices into the tab list of CommonSys, so pages
 * and tabs must be in the same order.
 */
#include "menu/PagedScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "engine/Time.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SmoothDamp.h"
#include "engine/ui/UiSystem.h"
#include "menu/CommonSys.h"
#include "menu/MainMenuSys.h"

namespace Quenvar::Music {
namespace {

/// Squared moves below this are no moves.
constexpr float Epsilon = 1e-10f;
/// Speeds below this, in units a second, count as stopped.
constexpr float RestSpeed = 1;
/// Closer than this to its page, a view that has stopped stands on it.
constexpr float SnapDistance = 0.5f;

// Returns a reference, so callers can write one component in place. Axis 0 is x and 1 is y, which
// makes 1 - axis the cross axis.
float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// PageCount and LayPages both ask this, so the strip's length and the number of pages placed on it
// agree.
bool TakesPage(const SceneObject& child) {
    if (!child.ActiveSelf()) return false;
    auto element = child.Get<LayoutElement>();
    return !element || !element->IgnoreLayout();
}

MainMenuSys* Menu() {
    return QGameCore::Exists() ? QGameCore::GetInstance().GetSubSys<MainMenuSys>().Get() : nullptr;
}

bool WeakMemory() {
    return QGameCore::Exists() && QGameCore::GetInstance().GetMemoryType() == MemoryType::WeakMem;
}

}  // namespace

PagedScrollRect::PagedScrollRect() {
    SetHorizontal(false);
    SetVertical(true);
}

void PagedScrollRect::SetDirection(Direction value) {
    direction = value;
    SetHorizontal(direction == Direction::Horizontal);
    SetVertical(direction == Direction::Vertical);
    // Matches no real page size, so the next LayPages lays everything out again for the new
    // direction.
    laidSize = -1;
}

void PagedScrollRect::Start() {
    ScrollView::Start();
    laidSize = -1;
}

std::vector<MainMenuTab>* PagedScrollRect::Tabs() const {
    CommonSys* bars = CommonSys::Instance();
    return bars ? &bars->TabList() : nullptr;
}

float PagedScrollRect::PageSize() const {
    Vec2 size = Viewport().GetRect().Size();
    return direction == Direction::Horizontal ? size.x : size.y;
}

int PagedScrollRect::PageCount() const {
    if (!content) return 0;
    const auto& children = content->Object().Children();
    return int(std::count_if(children.begin(), children.end(), [](SceneObject* c) { return TakesPage(*c); }));
}

// Where the content must stand to show page p. With pages of 400, page 2 is at -800 horizontally
// and at 800 vertically; isReverse flips either sign.
float PagedScrollRect::PagedPosition(int p) const {
    float along = float(p) * PageSize();
    if (direction == Direction::Horizontal) return isReverse ? along : -along;
    return isReverse ? -along : along;
}

// The inverse of the sign rule in PagedPosition: turns a content position or speed into one that
// grows towards later pages, so -800 on a plain horizontal strip reads as 800.
float PagedScrollRect::Travelled(float contentPosition) const {
    if (direction == Direction::Horizontal) return isReverse ? contentPosition : -contentPosition;
    return isReverse ? -contentPosition : contentPosition;
}

// Called every frame, but works only when the page size or count differs from the last layout. A
// change of any other kind has to set laidSize to -1 to be noticed, as SetDirection does.
void PagedScrollRect::LayPages() {
    if (!content) return;
    float size = PageSize();
    int count = PageCount();
    if (size == laidSize && count == laidCount) return;
    bool resized = size != laidSize;
    laidSize = size;
    laidCount = count;
    RectTransform& strip = *content;
    float sign = isReverse ? -1.0f : 1.0f;
    if (direction == Direction::Horizontal) {
        // Pins the strip to the edge where page 0 begins, left or, reversed, right, so that
        // position 0 shows the first page.
        float edge = isReverse ? 1.0f : 0.0f;
        strip.SetAnchors({edge, 0}, {edge, 1});
        strip.SetPivot({edge, 1});
        strip.SetSizeDelta({size * float(count), 0});
    } else {
        float edge = isReverse ? 0.0f : 1.0f;
        strip.SetAnchors({0, edge}, {1, edge});
        strip.SetPivot({0, edge});
        strip.SetSizeDelta({0, size * float(count)});
    }
    int index = 0;
    for (SceneObject* child : content->Object().Children()) {
        if (!TakesPage(*child)) continue;
        RectTransform& rect = RectTransform::Of(*child);
        // Distance from the starting edge to the page's middle: page 1 of size 400 lies at 1.5 *
        // 400 = 600, or -600 when reversed. The vertical branch negates it, because y grows
        // upwards while pages run down from the top.
        float centre = (float(index) + 0.5f) * size * sign;
        rect.SetPivot({0.5f, 0.5f});
        if (direction == Direction::Horizontal) {
            float edge = isReverse ? 1.0f : 0.0f;
            rect.SetAnchors({edge, 0}, {edge, 1});
            rect.SetSizeDelta({size, 0});
            rect.SetAnchoredPosition({centre, 0});
        } else {
            float edge = isReverse ? 0.0f : 1.0f;
            rect.SetAnchors({0, edge}, {1, edge});
            rect.SetSizeDelta({0, size});
            rect.SetAnchoredPosition({0, -centre});
        }
        ++index;
    }
    // During a drag the strip stays under the finger, and a change of count alone does not move it
    // either.
    if (resized && !dragging) {
        // A new size stands on the same page at once, rather than gliding there from where the old one was.
        Vec2 position = strip.AnchoredPosition();
        Along(position, Axis()) = PagedPosition(page);
        strip.SetAnchoredPosition(position);
        velocity = {};
    }
    UpdateBounds();
}

void PagedScrollRect::WatchScreenSize() {
    Host::Size screen = UiSystem::ScreenSize();
    Preferences& preferences = Preferences::Current();
    // The last size handled is kept in the preferences, not in this object, so a new view on an
    // unchanged screen does not reset the canvas again.
    if (preferences.GetInt(Constant::SCREEN_HEIGHT) == screen.height &&
        preferences.GetInt(Constant::SCREEN_WIDTH) == screen.width)
        return;
    preferences.SetInt(Constant::SCREEN_HEIGHT, screen.height);
    preferences.SetInt(Constant::SCREEN_WIDTH, screen.width);
    if (MainMenuSys* menu = Menu()) menu->ResetRootCanvas();
    laidSize = -1;
}

void PagedScrollRect::LeavePage(int left) {
    auto* tabs = Tabs();
    if (!tabs || left < 0 || left >= int(tabs->size())) return;
    // Flags only rise here: a swipe across two pages still resets the first one when it comes to rest.
    MainMenuTab tab = (*tabs)[std::size_t(left)];
    needRefreshMusic = needRefreshMusic || tab == MainMenuTab::MusicTab;
    needRefreshStore = needRefreshStore || tab == MainMenuTab::StoreTab;
    needRefreshLibrary = needRefreshLibrary || tab == MainMenuTab::LibraryTab;
}

// Does not move the strip; LateUpdate glides it there. The old page is recorded before it is
// overwritten, and listeners run after, so they already read the new page. There is no range check
// here: To, Next and Back pass only pages they have checked.
void PagedScrollRect::SetPage(int value) {
    if (value == page) return;
    LeavePage(page);
    page = value;
    restPending = true;
    onPageChanged.Invoke(page);
}

void PagedScrollRect::To(MainMenuTab tab) {
    auto* tabs = Tabs();
    if (!tabs) return;
    auto found = std::find(tabs->begin(), tabs->end(), tab);
    if (found != tabs->end()) SetPage(int(found - tabs->begin()));
}

// Sets the page directly, so onPageChanged is not raised as it would be by SetPage.
void PagedScrollRect::SetStartPage(int tab) {
    auto* tabs = Tabs();
    if (tabs) {
        auto found = std::find(tabs->begin(), tabs->end(), MainMenuTab(tab));
        if (found != tabs->end()) page = int(found - tabs->begin());
        // Keeps a page from an earlier, longer tab list in range: page 4 with three tabs becomes
        // 2. The inner max keeps the upper bound at 0 for an empty list.
        page = std::clamp(page, 0, std::max(0, int(tabs->size()) - 1));
    }
    // The tab bar lights the page that shows: a tab this menu does not have leaves the page as it was.
    if (CommonSys* bars = CommonSys::Instance(); bars && tabs && !tabs->empty())
        bars->SetSelectedButton((*tabs)[std::size_t(page)]);
    // Every flagged tab gets its reset at the first rest, as if it had just been left.
    needRefreshMusic = needRefreshStore = needRefreshLibrary = true;
    restPending = true;
    // LayPages takes this for a new size and puts the strip straight on the start page, without a
    // glide.
    laidSize = -1;
}

// Stops at the last page instead of wrapping round, as Back stops at the first.
void PagedScrollRect::Next() {
    if (page + 1 < PageCount()) SetPage(page + 1);
}

void PagedScrollRect::Back() {
    if (page - 1 >= 0) SetPage(page - 1);
}

// Needs a velocity of exactly zero on both axes and an offset under about 0.00001 units, the root
// of Epsilon. LateUpdate reaches this by zeroing slow speeds and snapping to the page.
bool PagedScrollRect::AtRest() const {
    if (dragging || velocity != Vec2{} || !content) return false;
    float offset =
        PagedPosition(page) - (Axis() == 0 ? content->AnchoredPosition().x : content->AnchoredPosition().y);
    return offset * offset < Epsilon;
}

// Picks the page while the finger still moves, so the tab bar follows the drag. Outside a drag it
// only sets the position, since the glide in LateUpdate must not choose a page.
void PagedScrollRect::SetContentAnchoredPosition(Vec2 position) {
    ScrollView::SetContentAnchoredPosition(position);
    if (!dragging || !content) return;
    float size = PageSize();
    auto* tabs = Tabs();
    if (size <= 0 || !tabs || tabs->empty()) return;
    int axis = Axis();
    Vec2 now = content->AnchoredPosition();
    // Adds one frame of movement, so a quick swipe turns the page sooner. With pages of 400, 150
    // travelled at 3000 a second and a frame of 0.02 s gives 210, which rounds to page 1; at zero
    // speed 150 still rounds to page 0.
    float projected = Travelled(Along(now, axis)) + Travelled(Along(velocity, axis)) * Time::UnscaledDelta();
    // The smaller of the two counts, so that the result is also a valid index into the tabs.
    int last = std::min(PageCount(), int(tabs->size())) - 1;
    int next = projected < 0 ? 0 : std::min(int(std::floor(projected / size + 0.5f)), std::max(0, last));
    if (next == page) return;
    // The same steps as SetPage, with the tab bar lit afterwards.
    LeavePage(page);
    page = next;
    restPending = true;
    onPageChanged.Invoke(page);
    if (CommonSys* bars = CommonSys::Instance()) bars->SetSelectedButton((*tabs)[std::size_t(page)]);
}

void PagedScrollRect::LateUpdate(float) {
    if (!content) return;
    // The screen check and the layout come before the target is computed, because the target
    // depends on the page size they may change.
    WatchScreenSize();
    EnsureLayout();
    LayPages();
    UpdateBounds();
    float deltaTime = Time::UnscaledDelta();
    int axis = Axis();
    Vec2 position = content->AnchoredPosition();
    float target = PagedPosition(page);
    float offset = target - Along(position, axis);
    if (!dragging && (offset * offset >= Epsilon || velocity != Vec2{}) && deltaTime > 0) {
        restPending = true;
        // A reference into velocity, so the changes SmoothDamp and the branches below make carry
        // over to the next frame.
        float& speed = Along(velocity, axis);
        if (offset != 0) {
            float now = Along(position, axis);
            float next =
                SmoothDamp(now, target, speed, elasticity, std::numeric_limits<float>::infinity(), deltaTime);
            // Damping only creeps towards its target, so a slow strip is stopped and, when close,
            // placed exactly: at -399.7 with target -400 and speed 0.6 it lands on -400. Farther
            // away, the damping starts again from zero speed next frame.
            if (std::abs(speed) < RestSpeed) {
                speed = 0;
                if (std::abs(target - next) < SnapDistance) next = target;
            }
            // Exactly on the page but still moving. Raising the rate to the frame time makes the
            // slowdown the same at any frame rate: a rate of 0.25 halves the speed in half a
            // second.
            Along(position, axis) = next;
        } else if (inertia) {
            speed *= std::pow(decelerationRate, deltaTime);
            if (std::abs(speed) < RestSpeed) speed = 0;
            Along(position, axis) += speed * deltaTime;
        } else {
            speed = 0;
        }
        // AtRest tests both components, so a leftover speed across the strip would keep the view
        // from ever coming to rest.
        Along(velocity, 1 - axis) = 0;
        ScrollView::SetContentAnchoredPosition(position);
    } else {
        StepMovement(deltaTime);
    }
    TrackDragVelocity(deltaTime);
    // Tested after the move, so the frame that lands on the page also runs the refresh.
    if (restPending && AtRest()) {
        restPending = false;
        SettleRefresh();
    }
    NotifyIfChanged();
}

void PagedScrollRect::SettleRefresh() {
    MainMenuSys* menu = Menu();
    if (!menu) return;
    // A flag whose tab is not ready yet waits for a later rest.
    if (needRefreshMusic && menu->MusicInitialized()) {
        needRefreshMusic = false;
        // Resets the sub-list in use if the player is back on the Music tab, otherwise returns it
        // to Level. The forced reset is needed because the sub-list may be the one already shown.
        menu->OnMusicUIEvent(MainMenuSys::currentTab == MainMenuTab::MusicTab ? MainMenuSys::currentMusicTab
                                                                              : MusicOnUIEvent::Level,
                             true);
    }
    // The store is reset only on weak memory devices and the library only on others; in the
    // opposite case the flag simply stays raised.
    if (needRefreshStore && WeakMemory()) {
        needRefreshStore = false;
        menu->OnStoreEventClick(MainMenuSys::currentTab == MainMenuTab::StoreTab
                                    ? MainMenuSys::currentShopTab
                                    : Data::ShopType::ShopType_Gold);
    }
    if (needRefreshLibrary && !WeakMemory() && menu->LibraryInitialized()) {
        needRefreshLibrary = false;
        menu->ResetLibraryTab();
    }
    // Flags that wait keep the next rest pending.
    restPending = false;
}

}  // namespace Quenvar::Music
