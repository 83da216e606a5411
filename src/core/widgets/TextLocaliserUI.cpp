#include "core/widgets/TextLocaliserUI.h"

#include "core/widgets/LocalisedText.h"
#include "data/tables/Language.h"
#include "engine/render/Font.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {
namespace {

void ReloadBelow(SceneObject& object) {
    TextLocaliserUI* localiser = nullptr;
    for (auto& component : object.Components())
        if (auto* found = dynamic_cast<TextLocaliserUI*>(component.get()); found && !found->IsExpired())
            localiser = found;
    if (localiser) {
        // A hidden one reads its text when it is shown.
        if (localiser->IsLive()) localiser->Reload();
    } else if (auto label = object.Get<Label>(); label && !label->Key().empty()) {
        label->SetKey(label->Key());
    }
    for (SceneObject* child : object.Children()) ReloadBelow(*child);
}

}  // namespace

void TextLocaliserUI::ReloadAll() {
    for (Scene* scene : Scene::All())
        for (SceneObject* root : scene->Roots()) ReloadBelow(*root);
}

void TextLocaliserUI::Awake() {
    TakeLabel();
}

Ref<Label> TextLocaliserUI::TextField() {
    TakeLabel();
    return textField;
}

void TextLocaliserUI::TakeLabel() {
    if (textField) return;
    textField = Get<Label>();
    // The face is taken once, with the label: later it is only ever the one this component set.
    if (textField && !fontTaken) {
        defaultFont = textField->GetFont();
        fontTaken = true;
    }
}

void TextLocaliserUI::SetKey(std::string_view newKey, std::vector<std::string> newParam) {
    key = newKey;
    param = std::move(newParam);
    bound = true;
    Show();
}

void TextLocaliserUI::Reload() {
    if (bound) Show();
}

void TextLocaliserUI::OnEnable() {
    if (bound) Show();
}

void TextLocaliserUI::OnDisable() {
    if (textField) textField->SetFont(defaultFont);
}

void TextLocaliserUI::Show() {
    TakeLabel();
    if (!textField) return;
    switch (Data::Language(LocalisedText::CurrentLanguage())) {
        case Data::Language::Viet:
            // In the built-in face of the label's own weight, so that a bold title stays bold.
            textField->SetFont(&Font::BuiltInLike(defaultFont));
            break;
        case Data::Language::English: textField->SetFont(defaultFont); break;
    }
    textField->SetText(LocalisedText::Of(key, param));
}

}  // namespace Quenvar::Music
