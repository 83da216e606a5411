/*
 * Turns template nodes into the menu's scene components. Each maker adds its component to the
 * object being built and copies the node's attributes into it, using the second argument of a read
 * as the default where one is given. `RegisterMenuComponents` ties each maker to the name that
 * templates use, so it has to run before a template with those names is built.
 */
#include "menu/MenuComponents.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/list/ListComponents.h"
#include "engine/ui/list/VirtualList.h"
#include "menu/NestedScrollRect.h"
#include "menu/PagedScrollRect.h"
#include "menu/lists/AlbumEntry.h"
#include "menu/lists/GridScroll.h"
#include "menu/lists/MusicEntry.h"
#include "menu/lists/YoutubeGridView.h"

namespace Quenvar::Music {
namespace {

// Elasticity, deceleration and sensitivity default to the values the new component already holds,
// so those defaults are kept in `PagedScrollRect` alone and cannot drift apart from it.
void MakePagedScrollRect(SceneObject& object, const TemplateNode& node) {
    auto pager = object.Add<PagedScrollRect>();
    pager->SetPartNames(node.String("content", "Content"), node.String("viewport", "Viewport"));
    std::string direction = node.String("direction", "vertical");
    // The test reports a misspelt direction such as `Horizontal`, since the choice below treats
    // every text other than `horizontal` as vertical.
    if (direction != "vertical" && direction != "horizontal")
        node.Fail("direction should be vertical or horizontal");
    pager->SetDirection(direction == "horizontal" ? PagedScrollRect::Direction::Horizontal
                                                  : PagedScrollRect::Direction::Vertical);
    pager->SetReverse(node.Bool("reverse"));
    pager->SetElasticity(node.Float("elasticity", pager->Elasticity()));
    pager->SetInertia(node.Bool("inertia", true));
    pager->SetDecelerationRate(node.Float("deceleration", pager->DecelerationRate()));
    pager->SetScrollSensitivity(node.Float("sensitivity", pager->ScrollSensitivity()));
}

// The shared list attributes are read by `ConfigureVirtualList`, so this accepts what a plain list
// does; `nested` is the one addition and is on unless the node turns it off.
void MakeNestedVirtualList(SceneObject& object, const TemplateNode& node) {
    auto list = object.Add<NestedScrollRect<VirtualList>>();
    ConfigureVirtualList(*list, node);
    list->IsNestedScroll = node.Bool("nested", true);
}

// Stores prefab names only; nothing is loaded or checked here, so a wrong name is not noticed at
// this point.
void MakeMusicEntry(SceneObject& object, const TemplateNode& node) {
    auto entry = object.Add<MusicEntry>();
    entry->params.levelLabelPrefab = node.String("levelLabel");
    entry->params.levelMusicPrefab = node.String("levelMusic");
    entry->params.librarySongPrefab = node.String("librarySong");
    entry->params.uploadSongPrefab = node.String("uploadSong");
    entry->params.youtubeVideoPrefab = node.String("youtubeVideo");
    entry->params.gridYoutubePrefab = node.String("gridYoutube");
}

// The fold-out is animated unless the node says otherwise.
void MakeAlbumEntry(SceneObject& object, const TemplateNode& node) {
    auto entry = object.Add<AlbumEntry>();
    entry->params.albumItemPrefab = node.String("albumItem");
    entry->params.albumSongPrefab = node.String("albumSong");
    entry->params.animatedFoldOut = node.Bool("animated", true);
    entry->params.unscaledTime = node.Bool("unscaledTime");
}

void MakeGridScroll(SceneObject& object, const TemplateNode& node) {
    object.Add<GridScroll>()->SetParts(node.String("item"), node.String("container", "Content"));
}

void MakeYoutubeGridView(SceneObject& object, const TemplateNode& node) {
    object.Add<YoutubeGridView>()->SetPartNames(node.String("thumbnail", "Thumbnail"),
                                                node.String("name", "VideoName"),
                                                node.String("time", "VideoTime"));
}

}  // namespace

// The strings are the element names written in templates, so renaming one means changing the
// templates that use it.
void RegisterMenuComponents() {
    Templates::Register("PagedScrollRect", MakePagedScrollRect);
    Templates::Register("NestedVirtualList", MakeNestedVirtualList);
    Templates::Register("MusicEntry", MakeMusicEntry);
    Templates::Register("AlbumEntry", MakeAlbumEntry);
    Templates::Register("GridScroll", MakeGridScroll);
    Templates::Register("YoutubeGridView", MakeYoutubeGridView);
}

}  // namespace Quenvar::Music
