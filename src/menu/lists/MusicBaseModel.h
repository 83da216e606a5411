#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Quenvar::Music {

/// The base of every row of the menu's song lists. The row's class decides its kind of row: the list
/// reuses a row view only for a model of the same class.
struct MusicBaseModel {
    explicit MusicBaseModel(std::type_index cachedType) : CachedType(cachedType) {}
    MusicBaseModel(const MusicBaseModel&) = default;
    virtual ~MusicBaseModel() = default;

    /// The row's position in its list, kept up to date by the list as rows come and go.
    int ItemIdex = 0;
    /// The model's own class, taken when it is made.
    std::type_index CachedType;
};

using MusicModels = std::vector<std::shared_ptr<MusicBaseModel>>;

/// The model as its own class, or null for a model of another class.
template <class Model>
std::shared_ptr<Model> ModelAs(const std::shared_ptr<MusicBaseModel>& model) {
    if (!model || model->CachedType != typeid(Model)) return nullptr;
    return std::static_pointer_cast<Model>(model);
}

}  // namespace Quenvar::Music
