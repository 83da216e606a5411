#pragma once

#include <functional>

#include "menu/lists/MusicBaseViewHolder.h"

namespace Quenvar::Music {

/// A row view of the album tree: an album or one of its songs.
class AlbumBaseViewHolder : public MusicBaseViewHolder {
public:
    using ToggleFoldout = std::function<void(AlbumBaseViewHolder& holder)>;

    using MusicBaseViewHolder::MusicBaseViewHolder;

    /// What a tap on the row runs to fold it in or out; rows that do not fold ignore it.
    virtual void SetOnToggleFoldoutListener(ToggleFoldout listener) = 0;
    /// The row's parts are laid out again on the next layout pass, as after its texts changed.
    virtual void MarkForRebuild();
};

}  // namespace Quenvar::Music
