/*
 * Looks up the star marks and listen icons of a song row, then switches them on and off from a
 * star count or a listen status. Nothing is kept here: the caller holds the found parts between
 * the lookup and the drawing. Parts that were not found stay null and are skipped when drawing.
 */
#include "menu/lists/SongRowParts.h"

#include <fmt/format.h>

#include "engine/ui/UiImage.h"

namespace Quenvar::Music::SongRowParts {
namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

Stars FindStars(const Ref<SceneObject>& starObjs) {
    Stars stars;
    for (int i = 0; i < StarCount; ++i)
        stars[std::size_t(i)] = starObjs ? starObjs->Find(fmt::format("Star{}", i)) : nullptr;
    return stars;
}

void SetStar(const Ref<SceneObject>& starObjs, const Stars& stars, int highestStar) {
    SetActive(starObjs, true);
    bool crowns = highestStar > 3;
    for (int i = 0; i < StarCount; ++i) {
        const Ref<SceneObject>& mark = stars[std::size_t(i)];
        if (!mark) continue;
        // One set of three shows at a time. With 2, marks 0 to 2 show and 0 and 1 are lit; with 5,
        // marks 3 to 5 show and 3 and 4 are lit.
        bool shown = crowns ? i >= 3 : i < 3;
        mark->SetActive(shown);
        if (!shown) continue;
        SetActive(mark->Find("Pass"), i < highestStar);
        SetActive(mark->Find("NotPass"), i >= highestStar);
    }
}

ListenIcons FindListenIcons(const Ref<SceneObject>& listenButton) {
    if (!listenButton) return {};
    return {listenButton->Find("IconPlay"), listenButton->Find("IconDownload"),
            listenButton->Find("IconPause")};
}

void ShowListenStatus(const ListenIcons& icons, ListenStatus status, float loadingValue) {
    SetActive(icons.listenIcon, status == ListenStatus::Stop);
    SetActive(icons.downloadIcon, status == ListenStatus::Download);
    SetActive(icons.stopIcon, status == ListenStatus::Play);
    // The fill is the part still to come: at 0.25 loaded it is 0.75, and at 1 it is 0.
    if (status == ListenStatus::Download && icons.downloadIcon)
        if (auto image = icons.downloadIcon->Get<UiImage>()) image->SetFillAmount(1 - loadingValue);
}

}  // namespace Quenvar::Music::SongRowParts
