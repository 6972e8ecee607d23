/*
 * Turns an invitation link into stored invite data and then tells the listeners. Links come from
 * the device's event or, at start, from the link that launched the game.
 */
#include "core/device/DeepLinkManager.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Application.h"
#include "platform/device/Device.h"

namespace tavik {
namespace {

constexpr std::string_view kInvitation = "invite?data=";
constexpr std::string_view kQueryStart = "data=";

}  // namespace

void DeepLinkManager::Init() {
    Device& device = App().Get<Device>();
    device.LinkOpened.Subscribe(*this, &DeepLinkManager::OnDeepLinkActivated);
    if (!device.StartLink.empty()) OnDeepLinkActivated(device.StartLink);
}

void DeepLinkManager::DebugLink() {
    OnDeepLinkActivated(std::string(kInvitation) + InviteData("Sample room", "0000", 100, "1", "1").Base64Data);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    // What follows the "?" holds the room's pass code.
    const std::vector<std::string> parts = Split(url, '?');
    log::Info(">>>>>>>>>>>>>>>>>> onDeepLinkActivated url: {} <<<<<<<<<<<<<<<<<<<<<<", parts.front());
    // "invite?data=XYZ" splits into "invite" and "data=XYZ", and cutting the 5 characters of
    // "data=" leaves "XYZ". A second "?" makes three parts, and the link is ignored.
    if (parts.size() != 2 || !Contains(url, kInvitation)) return;

    InviteData invitation(parts.back().substr(kQueryStart.size()));
    if (invitation.Error) return;
    // Stored before the event is raised, so that a listener can fetch it at once.
    _inviteData = std::move(invitation);
    OnInviteReceived.Raise();
}

}  // namespace tavik
