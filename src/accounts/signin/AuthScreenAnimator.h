#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

/// Slides the sign-in scene's three forms and its list of countries in and out. A move that is asked for while
/// another plays is dropped.
class AuthScreenAnimator : public Component {
public:
    /// The side panel, which the forms slide under.
    float MiniProfileWidth = 328;
    /// Pushed aside by the list of countries. May be empty.
    Ref<Node> RegistrationFields;
    Ref<Node> ChooseCountry;
    Ref<Node> RegistrationContainer, LoginContainer, RecoverContainer;

    void ShowLogin() { Show(Form::Login); }
    void ShowRegistration() { Show(Form::Registration); }
    void ShowRecover() { Show(Form::Recover); }
    void HideLoginPlay() { Close(Form::Login); }
    void HideRegistrationPlay() { Close(Form::Registration); }
    void HideRecoverPlay() { Close(Form::Recover); }
    /// Stops whatever plays, hides every form and then itself.
    void HideBoth();

    void ShowChooseCountry();
    void HideChooseCountry();

    // Steps for a sequence.
    Tween HideLogin() const { return Hide(Form::Login); }
    Tween HideRegistration() const { return Hide(Form::Registration); }
    Tween HideRecover() const { return Hide(Form::Recover); }

private:
    enum class Form { Login, Registration, Recover };

    Node& NodeOf(Form form) const;
    float HiddenX() const;
    Tween Hide(Form form) const;
    void Show(Form form);
    void Close(Form form);
    Tween Begin();

    Sequence _sequence;
    std::optional<Form> _open = Form::Registration;
};

}  // namespace tavik
