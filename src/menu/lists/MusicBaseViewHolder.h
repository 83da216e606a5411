#pragma once

#include <memory>
#include <typeindex>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/list/ViewHolder.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

/// A row view of a song list: it finds the row's parts once and draws any model of its own class into
/// them. The list reuses it for other models of that class as rows scroll, so whatever arrives later than
/// the draw that asked for it (a cover picture) is checked against the holder's current bind.
class MusicBaseViewHolder : public ViewHolder {
public:
    explicit MusicBaseViewHolder(Ref<SceneObject> root) : ViewHolder(std::move(root)) {}

    /// Finds the row's parts and wires its buttons. The adapter calls it once, after making the holder.
    virtual void CollectViews();
    /// Draws `model`: everything with `updateAll`, as a row takes a model; otherwise only what a state
    /// change alters (buttons, marks, the preview), leaving texts and pictures.
    virtual void UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) = 0;
    /// Whether this holder draws models of that class.
    virtual bool CanPresentModelType(std::type_index modelType) const = 0;

protected:
    static void SetActive(const Ref<SceneObject>& object, bool active) {
        if (object) object->SetActive(active);
    }

    Ref<LayoutElement> rectLayout;
};

}  // namespace Quenvar::Music
