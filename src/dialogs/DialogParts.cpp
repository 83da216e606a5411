#include "dialogs/DialogParts.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "data/StaticData.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/LocalisitionConfigDataMap.h"
#include "engine/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Music::DialogParts {
namespace {

/// The width-or-height match of every dialog.
constexpr float DialogMatch = 0.6f;
/// Height over width of the reference screen; taller screens follow their width.
constexpr float ReferenceAspect = 1.77777f;

}  // namespace

Ref<SceneObject> UiParent() {
    return QGameCore::Exists() ? QGameCore::GetInstance().GetUIParentGO() : Ref<SceneObject>();
}

void BindButton(Ref<SceneObject> button, Owner owner, Action action) {
    if (!button) return;
    Ref<Button> control = button->Get<Button>();
    if (!control) control = button->Add<Button>();
    control->onClick.RemoveAllListeners();
    control->onClick.AddListener(owner, std::move(action));
}

std::string Localised(std::string_view key, const TextParams& params) {
    const auto* table = Data::LocalDataManager::GetLocalDataMap<Data::LocalisitionConfigDataMap>();
    std::string text = table ? table->GetLocalisitionValue(key) : Data::StaticData::GetLocalisitionValue(key);
    if (params.empty()) return text;
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& param : params) args.push_back(param);
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        Log::Warning("the text of {} does not take its {} parameters: {}", key, params.size(), error.what());
        return text;
    }
}

void SetKey(Ref<Label> label, std::string_view key, const TextParams& params) {
    if (label) label->SetText(Localised(key, params));
}

void RefreshFixedTexts(SceneObject& root) {
    std::vector<Ref<Label>> labels;
    root.GetAllInChildren<Label>(labels, true);
    for (auto& label : labels)
        if (!label->Key().empty()) label->SetText(Localised(label->Key()));
}

void FitDialog(CanvasScaler& scaler) {
    scaler.SetMatchWidthOrHeight(DialogMatch);
}

void FitScreen(CanvasScaler& scaler) {
    Host::Size screen = UiSystem::ScreenSize();
    float aspect = screen.width > 0 ? float(screen.height) / float(screen.width) : ReferenceAspect;
    scaler.SetMatchWidthOrHeight(aspect < ReferenceAspect ? 1.0f : 0.0f);
}

Sprite CostIcon(Data::CostType costType) {
    // Icons are drawn at two pixels a unit.
    constexpr float PixelsPerUnit = 200;
    switch (costType) {
        case Data::CostType::CostType_Gold: return Sprites::Load("Sprites/Icons/coin", PixelsPerUnit);
        case Data::CostType::CostType_Diamon: return Sprites::Load("Sprites/Icons/diamond", PixelsPerUnit);
        default: return {};
    }
}

}  // namespace Quenvar::Music::DialogParts
