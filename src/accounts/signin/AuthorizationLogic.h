#pragma once

#include "engine/Component.h"

namespace tavik {

struct HttpResponseResult;

/// Begins the sign-in scene signed out, and decides where a successful sign-in leads.
class AuthorizationLogic : public Component {
public:
    /// Covers the scene while a request runs. The buttons show it; an answer lifts it here, unless it is a success of
    /// the earlier game's e-mail sign-in that is neither of the two that it knows.
    Ref<Node> Block;
    /// The sets of buttons for the two kinds of phone. This build shows the second; the first may be empty.
    Ref<Node> ButtonsIOS, ButtonsAndroid;

    void Start() override;

private:
    void OnPassedAuthorization(const HttpResponseResult& result);
    void OnFailedAuthorization();
};

/// Tells the player why a sign-in failed, unless the server only did not know the credentials.
class HandleAuthErrors : public Component {
public:
    void Start() override;

private:
    void OnFailedAuthorization(const HttpResponseResult& result);
};

/// The content of the popup for an account that is marked for deletion.
class RecoverProfilePopup : public Component {
public:
    void Recover();
    void Cancel();
};

/// Builds the whole sign-in scene.
AuthorizationLogic& BuildSignInScreen(Node& scene);

}  // namespace tavik
