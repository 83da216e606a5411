#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "menu/lists/AlbumParams.h"
#include "menu/lists/AlbumScroll.h"

namespace Quenvar::Music {

/// The front of an album tree, on the list's object beside its virtual list: it gives the list its
/// adapter, with the two row templates that the template names, and fills it with the owner's albums.
///
///     <VirtualList spacing="12" .../>
///     <AlbumEntry albumItem="Prefabs/MainMenuSys/AlbumItem" albumSong="Prefabs/MainMenuSys/AlbumSong"
///                 animated="true"/>
class AlbumEntry : public Component {
public:
    AlbumParams params;

    /// Replaces every row with `models`, albums folded in.
    void SetModels(AlbumModels newModels);
    /// The rows last given.
    const AlbumModels& Models() const { return models; }
    void OnItemCountChangeRequested(int count);

    /// The list's adapter, made and given to the list on first use.
    AlbumScroll& Adapter();
    VirtualList* List() const;

private:
    AlbumModels models;
    AlbumScroll* adapter = nullptr;
    std::unique_ptr<AlbumScroll> orphan;
};

}  // namespace Quenvar::Music
