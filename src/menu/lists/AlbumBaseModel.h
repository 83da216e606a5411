#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

struct AlbumBaseModel;
using AlbumModels = std::vector<std::shared_ptr<AlbumBaseModel>>;

/// A row of the album tree: an album (depth 0) that folds out into its songs (depth 1). The row's place
/// in the visible list is the base's `ItemIdex`, renumbered by the tree as rows fold in and out.
struct AlbumBaseModel : MusicBaseModel {
    AlbumBaseModel(std::type_index cachedType, int depth) : MusicBaseModel(cachedType), Depth(depth) {}

    /// True for albums, which fold; false for their songs.
    virtual bool IsAlbumItem() const { return false; }

    /// The album a song belongs to; not owning, as the album owns its songs.
    std::weak_ptr<AlbumBaseModel> Parent;
    /// The songs of an album, in order.
    AlbumModels Children;
    int Depth;
    bool Expanded = false;

    /// Makes `child` the last of this row's children.
    static void AddChild(const std::shared_ptr<AlbumBaseModel>& parent,
                         std::shared_ptr<AlbumBaseModel> child) {
        child->Parent = parent;
        parent->Children.push_back(std::move(child));
    }
};

/// The model as its own class, or null for a row of another class.
template <class Model>
std::shared_ptr<Model> AlbumModelAs(const std::shared_ptr<AlbumBaseModel>& model) {
    if (!model || model->CachedType != typeid(Model)) return nullptr;
    return std::static_pointer_cast<Model>(model);
}

}  // namespace Quenvar::Music
