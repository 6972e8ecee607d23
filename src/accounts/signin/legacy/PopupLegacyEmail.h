#pragma once

#include "accounts/signin/platforms/PlatformButton.h"
#include "core/ui/popups/Popup.h"

namespace tavik {

class Button;
class TextInput;
struct HttpResponseResult;

/// Signs in with the e-mail account of the earlier game, as typed.
class HandleLegacyEmail : public PlatformButton {
public:
    Ref<TextInput> EmailInput, PasswordInput;

    HandleLegacyEmail() : PlatformButton(AuthType::legacy_ep) {}

    void EmailLegacyAuth();
};

/// The form for that sign-in, and for resetting its password. It shows one of its four panels at a time.
class PopupLegacyEmail : public Popup {
public:
    Ref<HandleLegacyEmail> Form;
    /// Signing in; resetting the password; the mail was sent; there is no such account.
    Ref<Node> Container1, Container2, Container3, Container4;
    Ref<TextInput> EmailRecoverInput;
    Ref<Node> MainHint, MainError;

    using Popup::Popup;

    void EmailLegacyAuth() { Form->EmailLegacyAuth(); }
    void ShowMain();
    void ShowRecover() { ShowOnly(Container2); }
    void Recover();
    void ShowRecoverSuccess() { ShowOnly(Container3); }
    void ShowRecoverError() { ShowOnly(Container4); }

    void Awake() override;

protected:
    void Init(PopupInfo info) override;

private:
    void ShowOnly(const Ref<Node>& panel) const;
    void ShowRefusal(bool refused) const;
};

PopupLegacyEmail& BuildLegacyEmailPopup(Node& canvas, Node& block);
/// Opens a mail to the support.
Button& BuildSupportButton(Node& parent);

}  // namespace tavik
