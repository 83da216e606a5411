#include "dialogs/PolicyDialog.h"

#include "core/services/Constant.h"
#include "core/services/NativePluginMgr.h"
#include "core/services/QGCommonFunc.h"
#include "dialogs/DialogCore.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace Quenvar::Music {

void PolicyDialog::SetPartNames(PartNames value) {
    names = std::move(value);
}

Ref<Button> PolicyDialog::ButtonNamed(const std::string& name) const {
    if (name.empty()) return {};
    return QGCommonFunc::GetComponentByName<Button>(ObjectRef(), name);
}

void PolicyDialog::Bind(const Ref<Button>& button, void (PolicyDialog::*action)()) {
    if (button) button->onClick.AddListener(this, [this, action] { (this->*action)(); });
}

void PolicyDialog::Start() {
    if (!names.toggle.empty())
        _tongleAgree = QGCommonFunc::GetComponentByName<Toggle>(ObjectRef(), names.toggle);
    _btnAccept = ButtonNamed(names.accept);
    if (!names.text.empty()) _txtAgree = QGCommonFunc::GetComponentByName<Label>(ObjectRef(), names.text);
    if (_tongleAgree)
        _tongleAgree->onValueChanged.AddListener(this, [this](bool agree) { OnChangeAgree(agree); });
    Bind(_btnAccept, &PolicyDialog::OnClickAccept);
    Bind(ButtonNamed(names.agree), &PolicyDialog::OnClickAccept);
    Bind(ButtonNamed(names.term), &PolicyDialog::OnClickTerm);
    Bind(ButtonNamed(names.privacy), &PolicyDialog::OnClickPolicy);
    Bind(ButtonNamed(names.privacy2), &PolicyDialog::OnClickPolicy);
    Ref<Button> termVideo = ButtonNamed(names.termVideo);
    Bind(termVideo, &PolicyDialog::OnClickTermYoutube);
    // A link with no page to open is not offered.
    if (termVideo && NativePluginMgr::AddressOf(SettingTabUIEvent::TermYoutubeOfService).empty())
        termVideo->Object().SetActive(false);
    Bind(ButtonNamed(names.close), &PolicyDialog::OnClickClose);
    if (_txtAgree) _txtAgree->SetColor(Grey);
    if (_btnAccept) ShowAcceptGlow(_btnAccept->Interactable());
}

void PolicyDialog::ShowAcceptGlow(bool shown) {
    // The button's glow is part of its look as a button that can be pressed.
    if (auto glow = QGCommonFunc::GetGameObjectByName(_btnAccept->ObjectRef(), "Glow"))
        glow->SetActive(shown);
}

void PolicyDialog::OnChangeAgree(bool agree) {
    if (_btnAccept) {
        _btnAccept->SetInteractable(agree);
        ShowAcceptGlow(agree);
    }
    if (_txtAgree) _txtAgree->SetColor(agree ? Color::White() : Grey);
}

void PolicyDialog::OnClickAccept() {
    // The button may be reached while it cannot be pressed (a second accept button, a test): only an
    // agreement the player gave is kept.
    if (_tongleAgree && !_tongleAgree->IsOn()) return;
    DialogCore::PlaySound(QGCommonFunc::ButtonClickSound);
    Preferences& preferences = Preferences::Current();
    preferences.SetInt(Constant::POLICY_KEY, 1);
    // At once, rather than at the end of the run: an accepted policy is never asked again.
    preferences.Save();
    Close();
}

void PolicyDialog::OnClickTerm() {
    if (auto plugin = NativePluginMgr::Instance()) plugin->OpenExternal(SettingTabUIEvent::TermOfService);
}

void PolicyDialog::OnClickPolicy() {
    if (auto plugin = NativePluginMgr::Instance()) plugin->OpenExternal(SettingTabUIEvent::Privacy);
}

void PolicyDialog::OnClickTermYoutube() {
    if (auto plugin = NativePluginMgr::Instance())
        plugin->OpenExternal(SettingTabUIEvent::TermYoutubeOfService);
}

void PolicyDialog::OnClickClose() {
    Close();
}

void PolicyDialog::Close() {
    // Nothing holds the window, and the menu builds a new one on its next entry when it is needed.
    Object().SetActive(false);
    Object().Destroy();
}

}  // namespace Quenvar::Music
