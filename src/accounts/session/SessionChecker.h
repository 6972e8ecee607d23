#pragma once

#include "engine/Component.h"

namespace tavik {

struct HttpResponseResult;

/// For a scene that needs a signed-in player: checks the stored session until the server has answered for it, across
/// scenes, and sends the player to the sign-in scene when it is no good. It needs a node of its own, and removes it.
class SessionChecker : public Component {
public:
    void Awake() override;

private:
    void Init();
    void CheckToken();
    void OnPassedAuthorization();
    void OnFailedVerifyToken(const HttpResponseResult& result);
    void GoToAuthScreen();
};

}  // namespace tavik
