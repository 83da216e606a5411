#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "menu/HotSongFilter.h"
#include "menu/MyListFilter.h"
#include "video/YoutubeTabEvent.h"

namespace Quenvar {
class ScrollView;
}

namespace Quenvar::Music {

/// The row of filter chips over the Video tab's lists and the search button at its start: eight genre
/// chips for the catalogue, four orders for the hot list and three for the player's own list, one group
/// shown at a time. A chip is an object X with a picture "Image" + X shown while it is chosen, and a
/// "Text" coloured while it is. The tab decides what a chip builds; this keeps how the row looks.
class YoutubeTabChips {
public:
    enum class Group { Genre, Hot, MyList };

    struct Chip {
        Ref<SceneObject> object;
        Ref<SceneObject> image;
        Ref<SceneObject> text;
    };

    /// The text colour of a chosen chip and of the opened search: the chosen chip is a light pill.
    static constexpr Color colorText{186.f / 255, 13.f / 255, 239.f / 255, 1};
    static constexpr std::string_view SearchIcon = "Sprites/Menu/Youtube_Search";
    static constexpr std::string_view SearchIconOpen = "Sprites/Menu/Youtube_Search_Pup";
    /// The genre of each genre chip, in the order of the row; the first chip has none.
    static constexpr std::array<std::string_view, 8> GenreKeywords = {
        "", "latin", "pop/funk", "country/rock", "reggaeton", "r&b/soul", "dance/house", "hiphop/rap"};
    /// The order in which a genre text picks its chip, by a part of it.
    static constexpr std::array<int, 7> GenreMatchOrder = {3, 6, 7, 1, 2, 4, 5};
    static constexpr int CountryRockChip = 3;
    static constexpr int ReggaetonChip = 4;

    /// Finds the chips, the search button and the chip bar among the descendants of `root`;
    /// `searchField` is the field that the search button opens.
    YoutubeTabChips(Ref<SceneObject> root, Ref<SceneObject> searchField);

    /// Runs `onChip` with the group and place of a chip when it is tapped, and `onSearch` for the search
    /// button. Each tap is one wired button, with its sound.
    void Bind(Owner owner, std::function<void(Group, int)> onChip, std::function<void()> onSearch);

    /// The group of the sub-tab shown, with the texts of its chips but the first back to white; the
    /// trending sub-tab keeps the row as it is.
    void SetActiveButtonNote(bool bActive, YoutubeTabEvent evt);
    /// A chip chosen by a tap: its picture on, its group's others off, its text coloured.
    void Select(Group group, int index);
    /// The search opened by its button: the field shows, every chip looks unchosen.
    void OpenSearch();
    /// The search closed, as every chip and every list build first does.
    void CloseSearch();
    /// The chip of a list just built.
    void ActiveTabHotSong(HotSongFilter filter);
    void ActiveTabMyList(MyListFilter filter);
    /// The genre chip whose genre `strSearch` holds, else the first one.
    void ActiveTabYoutube(std::string_view strSearch);
    /// After the search is cleared: the group's chips but the first show, with white texts.
    void ShowChipsAfterClear(YoutubeTabEvent evt);
    /// Shows the search button's picture, the search field and the search button's colour.
    void SetSearchTextColor(Color color);
    /// Scrolls the chip bar: 0 its start, 1 its end.
    void ScrollBar(float horizontal);

    const Chip& At(Group group, int index) const;
    int Count(Group group) const;

    // The chips under their own names, for whoever needs one in particular.
    Chip youtubeAll, youtubeLatin, youtubePopFunk, youtubeCountryRock, youtubeReggaeton, youtubeRBSoul,
        youtubeDanceHouse, youtubeHiphopRap;
    Chip myListAll, myListFa, myListMake;
    Chip hotAll, hotTop, hotNew, hotOld;
    Ref<SceneObject> buttonSearchYoutube, imageSearchYoutube, iconSearchYoutube, textSearchYoutube;
    Ref<ScrollView> scrollRect;

private:
    std::array<Chip*, 8> genre;
    std::array<Chip*, 4> hot;
    std::array<Chip*, 3> myList;
    Ref<SceneObject> searchField;
};

}  // namespace Quenvar::Music
