#pragma once

#include "menu/lists/LevelLabelModel.h"
#include "menu/lists/MusicBaseViewHolder.h"

namespace Quenvar::Music {

/// The header of a player level in the Music tab: "LEVEL 0" over a rule. Its purchase button stays
/// hidden; the price it would show is filled all the same.
class LevelLabelViewHolder : public MusicBaseViewHolder {
public:
    using MusicBaseViewHolder::MusicBaseViewHolder;

    void CollectViews() override;
    void UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) override;
    bool CanPresentModelType(std::type_index modelType) const override {
        return modelType == typeid(LevelLabelModel);
    }

private:
    Ref<SceneObject> purchaseBtn;
    Ref<SceneObject> price;
    Ref<SceneObject> levelText;
    Ref<SceneObject> iconGold;
    Ref<SceneObject> iconDiamond;
    std::shared_ptr<LevelLabelModel> levelLabelModel;
};

}  // namespace Quenvar::Music
