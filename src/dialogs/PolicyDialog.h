#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
class Button;
class Label;
class Toggle;
}  // namespace Quenvar

namespace Quenvar::Music {

/// The first-run window that asks a new player to accept the terms of service and the privacy policy.
/// The menu builds it on entry until it is accepted; accepting is kept in the preferences, so it does not
/// come back, while closing it keeps nothing, so it comes back on the next entry. The accept button can
/// be used only while the agree toggle is on.
///
/// It sits on the root of its template, which names its parts; any of them may be left out:
///
///     <PolicyDialog toggle="AgreeToggle" accept="AcceptButton" agree="" term="TermsButton"
///                   privacy="PrivacyButton" privacy2="" termVideo="VideoTermsButton" close=""
///                   text="AgreeText"/>
///
/// Its buttons answer every tap: they are not held back by the half-second that other buttons share.
class PolicyDialog : public Component {
public:
    /// The agree text while the toggle is off.
    static constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

    struct PartNames {
        std::string toggle, accept, agree, term, privacy, privacy2, termVideo, close, text;
    };
    void SetPartNames(PartNames names);

    void OnChangeAgree(bool agree);
    /// Keeps the acceptance and takes the window away.
    void OnClickAccept();
    void OnClickTerm();
    void OnClickPolicy();
    void OnClickTermYoutube();
    /// Takes the window away, keeping nothing.
    void OnClickClose();

protected:
    void Start() override;

private:
    Ref<Button> ButtonNamed(const std::string& name) const;
    void Bind(const Ref<Button>& button, void (PolicyDialog::*action)());
    void Close();
    void ShowAcceptGlow(bool shown);

    PartNames names;
    Ref<Toggle> _tongleAgree;
    Ref<Button> _btnAccept;
    Ref<Label> _txtAgree;
};

}  // namespace Quenvar::Music
