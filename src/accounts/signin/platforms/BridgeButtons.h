/*
 * Shares one login sequence between the VK and OK buttons. Auth and Append differ only in the
 * purpose they pass on, and a subclass supplies its bridge and its way of reading the reply.
 */
#pragma once

#include <memory>

#include "accounts/signin/platforms/Bridges.h"
#include "accounts/signin/platforms/PlatformButton.h"

namespace tavik {

/// Signs in or links through a bridge, always with a fresh login.
class BridgeButton : public PlatformButton {
public:
    void Auth() { StartAuth(Purpose::SignIn); }
    void Append() { StartAuth(Purpose::Link); }
    void LogOut() { _bridge->SignOut(); }

    // The bridge is created with the button but set up only here, which also registers its message
    // handler.
    void Start() override { _bridge->Init(); }

protected:
    BridgeButton(AuthType platform, std::unique_ptr<BridgeInterface> bridge)
        : PlatformButton(platform), _bridge(std::move(bridge)) {}

    virtual void StartAuth(Purpose purpose);
    // Need not fill in the platform, since Send does that.
    virtual AuthParams ReadReply(const std::string& reply) const = 0;

    std::unique_ptr<BridgeInterface> _bridge;

private:
    // Both ways to a token end here, the bridge's message and a login that is still present.
    void StartAuthorize(const std::string& reply);
    void StopListening();
};

class HandleVKontakte : public BridgeButton {
public:
    HandleVKontakte() : BridgeButton(AuthType::vk, std::make_unique<VKInterface>()) {}

private:
    void StartAuth(Purpose purpose) override;
    AuthParams ReadReply(const std::string& reply) const override;
};

class HanfleOdnoklassniki : public BridgeButton {
public:
    HanfleOdnoklassniki() : BridgeButton(AuthType::ok, std::make_unique<OKInterface>()) {}

private:
    AuthParams ReadReply(const std::string& reply) const override;
};

}  // namespace tavik
