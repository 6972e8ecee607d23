#pragma once

#include "engine/Component.h"
#include "records/AuthParams.h"

namespace tavik {

struct SocialNetworks;

/// Base of what stands behind a sign-in button: it gets a platform's credentials and hands them to the sign-in service,
/// to sign in or to link the platform to the account. Whoever hears the service's answer lifts the cover.
class PlatformButton : public Component {
public:
    /// The screen's input cover.
    Ref<Node> Block;

protected:
    enum class Purpose { SignIn, Link };

    explicit PlatformButton(AuthType platform) : _platform(platform) {}

    static SocialNetworks& Networks();

    /// Reports the attempt and covers the screen.
    void Begin(Purpose purpose);
    void Send(AuthParams params);
    void GiveUp() { Cover(false); }

private:
    void Cover(bool covered) const;

    AuthType _platform;
    bool _append = false;
};

}  // namespace tavik
