#pragma once

#include "base/Event.h"
#include "engine/Component.h"

namespace tavik {

struct HttpResponseResult;

/// What the services know of the sign-in. `AuthManager` is one.
class SignInState : public Component {
public:
    /// After every successful sign-in, sign-up or token check.
    Event<const HttpResponseResult&> PassedAuthorization;

    bool IsAuthorized() const { return _authorized; }
    void SetAuthorized(bool authorized) { _authorized = authorized; }

private:
    bool _authorized = false;
};

}  // namespace tavik
