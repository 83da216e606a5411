#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace Quenvar {
class Font;
}

namespace Quenvar::Music {

/// A label bound to a text key and its parameters, shown in the player's language. Vietnamese is set in
/// the built-in face, which draws every one of its letters, in the weight of the label's own face;
/// English keeps the label's own face. The text
/// is looked up again each time the label is shown, and on `Reload` after the language changes.
///
///     <Object name="TitleText"><Label style="title"/><TextLocaliserUI key="notice"/></Object>
class TextLocaliserUI : public Component {
public:
    /// Binds the label to `key` with its parameters ("{0}", "{1}", …) and shows the text. An empty key
    /// shows nothing.
    void SetKey(std::string_view key, std::vector<std::string> param = {});
    /// Shows the bound key again, in the current language and from the text table once it has loaded.
    void Reload();

    const std::string& Key() const { return key; }
    const std::vector<std::string>& Param() const { return param; }
    /// The label on the same object.
    Ref<Label> TextField();

    /// Every shown localised label, and every label that a template gave a text key, reads its text
    /// again: for after the language changes or the text table loads. Walks every scene, so it is for
    /// those moments, not for frames.
    static void ReloadAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeLabel();
    void Show();

    Ref<Label> textField;
    std::string key;
    /// The label's own face, which English text and a hidden label go back to; null is the game's face.
    const Font* defaultFont = nullptr;
    bool fontTaken = false;
    std::vector<std::string> param;
    /// A key was given, so showing the label shows its text; until then the label keeps what it has.
    bool bound = false;
};

}  // namespace Quenvar::Music
