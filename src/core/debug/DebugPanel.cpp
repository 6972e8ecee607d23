/*
 * Fills the two version labels and shows or hides the debug container. The client's version is
 * read from the settings at once, while the server's comes by an HTTP request.
 */
#include "core/debug/DebugPanel.h"

#include "core/GameSettings.h"
#include "core/Managers.h"
#include "engine/draw/Label.h"
#include "net/HttpWrapper.h"
#include "records/ServerMeta.h"

namespace tavik {
namespace {

constexpr float kVersionRetryDelay = 2;

}  // namespace

void ClientVersionLabel::Start() {
    Label->SetText(Managers::Settings().VisibleClientVersion);
}

void ServerVersionLabel::UpdateVersion() {
    const auto onReply = [this](const HttpResponseResult& /*result*/, const ServerVersion* server) {
        // Until the server names its version there is none to show.
        Label->SetText(server && server->Version != "none" ? server->Version : "");
        // Only a reply without a record leads to another request, 2 seconds later. The answer
        // "none" leaves the label empty and is not followed up.
        if (!server) Invoke(&ServerVersionLabel::UpdateVersion, kVersionRetryDelay);
    };
    Managers::Http().GetVersion({*this, onReply});
}

void DebugModeControl::Start() {
    Container->SetActive(Managers::Settings().DebugMode);
}

}  // namespace tavik
