/*
 * Connects the native VK and OK bridges to the game by turning their named messages into events
 * and their settings into start-up calls. Init registers the platform's handler first and then
 * starts the bridge.
 */
#include "accounts/signin/platforms/Bridges.h"

#include "core/GameSettings.h"
#include "core/Managers.h"

namespace tavik {

// A message with another name raises nothing.
void BridgeMessageHandler::RouteMessage(const std::string& message, const std::string& data) {
    if (message == "auth_pass") onUserPassedAuthorisationEventHandler.Raise(data);
    if (message == "auth_error") onErrorAuthorisationEventHandler.Raise(data);
}

void BridgeMessageHandler::Register(LoginBridge& bridge, std::string_view logPrefix) {
    // Only the message's name is logged, because its data may hold an access token. The prefix is
    // captured as a view, so its text must outlive the registration; both callers pass literals.
    bridge.RegisterMessageHandler({*this, [this, logPrefix](const std::string& message, const std::string& data) {
                                       log::Info("{} onMessage message: {}", logPrefix, message);
                                       RouteMessage(message, data);
                                   }});
}

VkMessageHandler& VkMessageHandler::Instance() {
    return App().State<VkMessageHandler>();
}

void VkMessageHandler::Initialize() {
    Instance().Register(*App().Get<SocialNetworks>().Vk, "ANDROID");
}

void VkMessageHandler::RouteMessage(const std::string& message, const std::string& data) {
    if (message == "initialized") onUserPassedInitializationEventHandler.Raise();
    if (message == "get_owner_info" && !data.starts_with("error")) onReceivedOwnerInfoEventHandler.Raise(data);
    // The login messages are handled by the base class, so leaving out this call would silence VK
    // logins.
    BridgeMessageHandler::RouteMessage(message, data);
}

OkMessageHandler& OkMessageHandler::Instance() {
    return App().State<OkMessageHandler>();
}

void OkMessageHandler::Initialize() {
    Instance().Register(*App().Get<SocialNetworks>().Ok, "ANDROID Odnoklassniki");
}

void VKInterfaceAndroid::Init() {
    // Registered before the start, so that a message sent during it, such as "initialized", finds
    // a listener.
    VkMessageHandler::Initialize();
    Bridge().Initialize({Managers::Settings().VkAppId});
}

LoginBridge& VKInterfaceAndroid::Bridge() const {
    return *App().Get<SocialNetworks>().Vk;
}

void OKInterfaceAndroid::Init() {
    OkMessageHandler::Initialize();
    Bridge().Initialize({Managers::Settings().OkAppId, Managers::Settings().OkAppKey});
}

LoginBridge& OKInterfaceAndroid::Bridge() const {
    return *App().Get<SocialNetworks>().Ok;
}

}  // namespace tavik
