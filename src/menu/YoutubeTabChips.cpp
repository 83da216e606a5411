/*
 * Shows which filter chip of the Video tab is chosen, in three groups (genre, hot list, own list),
 * along with the search button and its field. The constructor finds the objects by name, Bind
 * reports taps as a group and a position, and the other methods only change what is visible,
 * coloured or scrolled. No selection is stored here: the state lies in the scene objects, so the
 * caller must say again which chip to mark after a search.
 */
#include "menu/YoutubeTabChips.h"

#include <fmt/format.h>

#include "core/services/QGCommonFunc.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

/// The menu's sprites are drawn at two pixels a unit.
constexpr float SpritePixelsPerUnit = 200;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Colours the object's own label if it has one, otherwise a label found among its children; with
// neither, nothing changes.
void SetColor(const Ref<SceneObject>& object, Color color) {
    if (!object) return;
    if (auto label = object->Get<Label>()) {
        label->SetColor(color);
    } else if (auto inner = object->GetInChildren<Label>(true)) {
        inner->SetColor(color);
    }
}

}  // namespace

// The arrays take the addresses of this object's own chip members, which the body fills
// afterwards. A memberwise copy would therefore still point at the source's chips. The positions
// here are the indices that Bind reports and that Select takes, with the "All" chip at 0 in each
// group.
YoutubeTabChips::YoutubeTabChips(Ref<SceneObject> root, Ref<SceneObject> searchField)
    : genre{&youtubeAll,       &youtubeLatin,  &youtubePopFunk,    &youtubeCountryRock,
            &youtubeReggaeton, &youtubeRBSoul, &youtubeDanceHouse, &youtubeHiphopRap},
      hot{&hotAll, &hotTop, &hotNew, &hotOld},
      myList{&myListAll, &myListFa, &myListMake},
      searchField(std::move(searchField)) {
    auto chip = [&root](std::string_view name) {
        Chip found;
        found.object = QGCommonFunc::GetGameObjectByName(root, name);
        // The image carries the chip's name, as "ImageYoutubeLatin" inside "YoutubeLatin"; "Text"
        // is the same for every chip, so it is looked up within the chip and not from the root.
        found.image = QGCommonFunc::GetGameObjectByName(found.object, fmt::format("Image{}", name));
        found.text = QGCommonFunc::GetGameObjectByName(found.object, "Text");
        return found;
    };
    youtubeAll = chip("YoutubeAll");
    youtubeLatin = chip("YoutubeLatin");
    youtubePopFunk = chip("YoutubePopFunk");
    youtubeCountryRock = chip("YoutubeCountryRock");
    youtubeReggaeton = chip("YoutubeReggaeton");
    youtubeRBSoul = chip("YoutubeRBSoul");
    youtubeDanceHouse = chip("YoutubeDanceHouse");
    youtubeHiphopRap = chip("YoutubeHiphopRap");
    myListAll = chip("MyListAll");
    myListFa = chip("MyListFa");
    myListMake = chip("MyListMake");
    hotAll = chip("HotAll");
    hotTop = chip("HotTop");
    hotNew = chip("HotNew");
    hotOld = chip("HotOld");
    buttonSearchYoutube = QGCommonFunc::GetGameObjectByName(root, "ButtonSearchYoutube");
    imageSearchYoutube = QGCommonFunc::GetGameObjectByName(buttonSearchYoutube, "ImageSearchYoutube");
    iconSearchYoutube = QGCommonFunc::GetGameObjectByName(buttonSearchYoutube, "Icon");
    textSearchYoutube = QGCommonFunc::GetGameObjectByName(buttonSearchYoutube, "Text");
    scrollRect = QGCommonFunc::GetComponentByName<ScrollView>(root, "Toolbar");
}

// A tap on the "MyListMake" chip calls `onChip` with Group::MyList and 2, its position in the row.
// Nothing is marked here; that is left to the callbacks.
void YoutubeTabChips::Bind(Owner owner, std::function<void(Group, int)> onChip,
                           std::function<void()> onSearch) {
    for (Group group : {Group::Genre, Group::Hot, Group::MyList})
        for (int i = 0; i < Count(group); ++i)
            MenuLinks::AddButtonMsg(At(group, i).object,
                                    Guard(owner, [onChip, group, i] { onChip(group, i); }));
    MenuLinks::AddButtonMsg(buttonSearchYoutube, Guard(owner, [onSearch] { onSearch(); }));
}

// `index` must lie between 0 and Count(group) - 1, as the arrays are read without a range check.
const YoutubeTabChips::Chip& YoutubeTabChips::At(Group group, int index) const {
    switch (group) {
        case Group::Genre: return *genre[std::size_t(index)];
        case Group::Hot: return *hot[std::size_t(index)];
        case Group::MyList: break;
    }
    return *myList[std::size_t(index)];
}

int YoutubeTabChips::Count(Group group) const {
    switch (group) {
        case Group::Genre: return int(genre.size());
        case Group::Hot: return int(hot.size());
        case Group::MyList: break;
    }
    return int(myList.size());
}

// Shows the chips of the list that `evt` opens and hides the other two groups. An inactive call or
// the Youtube event changes nothing, so the chips stay as they were.
void YoutubeTabChips::SetActiveButtonNote(bool bActive, YoutubeTabEvent evt) {
    if (!bActive || evt == YoutubeTabEvent::Youtube) return;
    SetActive(buttonSearchYoutube, true);
    auto show = [this](Group group, bool shown) {
        for (int i = 0; i < Count(group); ++i) SetActive(At(group, i).object, shown);
    };
    show(Group::Genre, evt == YoutubeTabEvent::MySong);
    show(Group::Hot, evt == YoutubeTabEvent::HotSong);
    show(Group::MyList, evt == YoutubeTabEvent::MyList);
    Group shown = evt == YoutubeTabEvent::MySong    ? Group::Genre
                  : evt == YoutubeTabEvent::HotSong ? Group::Hot
                                                    : Group::MyList;
    // Starts at 1: the "All" chip keeps the colour it has.
    for (int i = 1; i < Count(shown); ++i) SetColor(At(shown, i).text, Color::White());
}

void YoutubeTabChips::CloseSearch() {
    SetActive(imageSearchYoutube, false);
    if (iconSearchYoutube)
        if (auto image = iconSearchYoutube->Get<UiImage>())
            image->SetSprite(Sprites::Load(SearchIcon, SpritePixelsPerUnit));
    SetActive(searchField, false);
}

// Marks one chip and unmarks the rest of its group; the other groups are not touched. An index
// outside the group leaves no chip marked.
void YoutubeTabChips::Select(Group group, int index) {
    CloseSearch();
    for (int i = 0; i < Count(group); ++i) {
        const Chip& chip = At(group, i);
        SetActive(chip.image, i == index);
        SetColor(chip.text, i == index ? colorText : Color::White());
    }
    SetColor(textSearchYoutube, Color::White());
}

void YoutubeTabChips::OpenSearch() {
    SetActive(imageSearchYoutube, true);
    SetActive(searchField, true);
    if (iconSearchYoutube)
        if (auto image = iconSearchYoutube->Get<UiImage>())
            image->SetSprite(Sprites::Load(SearchIconOpen, SpritePixelsPerUnit));
    // A search belongs to no chip, so the marks go in all three groups, hidden ones included.
    for (Group group : {Group::Genre, Group::Hot, Group::MyList})
        for (int i = 0; i < Count(group); ++i) {
            SetActive(At(group, i).image, false);
            SetColor(At(group, i).text, Color::White());
        }
    SetColor(textSearchYoutube, colorText);
}

void YoutubeTabChips::ActiveTabHotSong(HotSongFilter filter) {
    CloseSearch();
    for (int i = 0; i < Count(Group::Hot); ++i) SetActive(At(Group::Hot, i).image, false);
    if (filter == HotSongFilter::All) SetColor(hotAll.text, colorText);
    // The filter's number is used as a position, so HotSongFilter must number its values in the
    // order of `hot`: all, top, new, old.
    SetActive(At(Group::Hot, int(filter)).image, true);
}

void YoutubeTabChips::ActiveTabMyList(MyListFilter filter) {
    CloseSearch();
    for (int i = 0; i < Count(Group::MyList); ++i) SetActive(At(Group::MyList, i).image, false);
    // The chips lie in the order All, favourites, made; the filter numbers them otherwise.
    const Chip& chosen = filter == MyListFilter::MyFavorite ? myListFa
                         : filter == MyListFilter::MyMake   ? myListMake
                                                            : myListAll;
    // Only "All" gets its text coloured here; for the other filters just the image changes,
    // whereas Select sets both.
    if (filter == MyListFilter::All) SetColor(myListAll.text, colorText);
    SetActive(chosen.image, true);
}

// Marks the genre chip whose keyword occurs in `strSearch`, with case counting, or "All" when the
// text is empty or holds no keyword.
void YoutubeTabChips::ActiveTabYoutube(std::string_view strSearch) {
    CloseSearch();
    for (int i = 0; i < Count(Group::Genre); ++i) SetActive(At(Group::Genre, i).image, false);
    // The first keyword found wins, so GenreMatchOrder decides when a text holds several. Its
    // numbers index both GenreKeywords and `genre`, which must therefore keep the same order.
    if (!strSearch.empty())
        for (int index : GenreMatchOrder)
            if (strSearch.find(GenreKeywords[std::size_t(index)]) != std::string_view::npos) {
                SetActive(At(Group::Genre, index).image, true);
                return;
            }
    SetActive(youtubeAll.image, true);
    SetColor(youtubeAll.text, colorText);
}

void YoutubeTabChips::ShowChipsAfterClear(YoutubeTabEvent evt) {
    Group group = evt == YoutubeTabEvent::MySong    ? Group::Genre
                  : evt == YoutubeTabEvent::HotSong ? Group::Hot
                                                    : Group::MyList;
    // The choice above gives MyList for the Youtube event too, so this return must come before the
    // loop, or that event would show the own list's chips.
    if (evt == YoutubeTabEvent::Youtube) return;
    for (int i = 1; i < Count(group); ++i) {
        SetActive(At(group, i).object, true);
        SetColor(At(group, i).text, Color::White());
    }
}

// Recolours the search button's text alone; its image, icon and field keep their state.
void YoutubeTabChips::SetSearchTextColor(Color color) {
    SetColor(textSearchYoutube, color);
}

void YoutubeTabChips::ScrollBar(float horizontal) {
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(horizontal);
}

}  // namespace Quenvar::Music
