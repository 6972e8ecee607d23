#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "platform/social/SocialNetworks.h"

// The game's side of the bridges to VK and OK.
namespace tavik {

/// Turns a bridge's messages into events. Their texts carry access tokens.
class BridgeMessageHandler : public Object {
public:
    Event<const std::string&> onUserPassedAuthorisationEventHandler;
    Event<const std::string&> onErrorAuthorisationEventHandler;

    virtual void RouteMessage(const std::string& message, const std::string& data);

protected:
    void Register(LoginBridge& bridge, std::string_view logPrefix);
};

class VkMessageHandler : public BridgeMessageHandler {
public:
    static VkMessageHandler& Instance();
    static void Initialize();

    Event<> onUserPassedInitializationEventHandler;
    Event<const std::string&> onReceivedOwnerInfoEventHandler;

    void RouteMessage(const std::string& message, const std::string& data) override;
};

class OkMessageHandler : public BridgeMessageHandler {
public:
    static OkMessageHandler& Instance();
    static void Initialize();
};

/// The calls that go to a bridge. The answer to `SignIn` comes through `Messages`.
class BridgeInterface {
public:
    virtual ~BridgeInterface() = default;

    /// Also makes sure that the bridge's messages are heard.
    virtual void Init() = 0;
    virtual std::string GetAccessToken() const { return Bridge().AccessToken(); }
    virtual BridgeMessageHandler& Messages() const = 0;

    bool IsLoggedIn() const { return Bridge().IsLoggedIn(); }
    void SignIn() { Bridge().LogIn(); }
    void SignOut() { Bridge().LogOut(); }

protected:
    virtual LoginBridge& Bridge() const = 0;
};

class VKInterfaceAndroid : public BridgeInterface {
public:
    void Init() override;
    BridgeMessageHandler& Messages() const override { return VkMessageHandler::Instance(); }

private:
    LoginBridge& Bridge() const override;
};

class OKInterfaceAndroid : public BridgeInterface {
public:
    void Init() override;
    /// OK's token only ever comes in a message, together with its session key.
    std::string GetAccessToken() const override { return {}; }
    BridgeMessageHandler& Messages() const override { return OkMessageHandler::Instance(); }

private:
    LoginBridge& Bridge() const override;
};

// The bridges that the buttons use. Only Android has any.
using VKInterface = VKInterfaceAndroid;
using OKInterface = OKInterfaceAndroid;

}  // namespace tavik
