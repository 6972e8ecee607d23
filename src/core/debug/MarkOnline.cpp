/*
 * Keeps a single label above the scenes that follows the websocket's events. The application's
 * state holds the one instance, and the label reads "Offline" until the connection is next opened.
 */
#include "core/debug/MarkOnline.h"

#include "core/GameSettings.h"
#include "core/Managers.h"
#include "engine/Node.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Label.h"
#include "net/WsWrapper.h"

namespace tavik {
namespace {

constexpr int kAboveEverything = 10'000;

}  // namespace

void MarkOnline::Awake() {
    if (!Managers::Instance()) return;
    auto& instance = App().State<Ref<MarkOnline>>();
    // A later scene may bring its own copy; it finds the reference taken and destroys its node
    // before it builds or subscribes to anything.
    if (!Managers::Settings().DebugMode || instance) return Owner().Destroy();
    instance = *this;

    Owner().KeepAcrossScenes();
    Owner().Add<Canvas>(kAboveEverything);
    Node& corner = Owner().AddChild("State").Place(align::TopRight, {20, 0}, {100, 20});
    _label = corner.Add<Label>("", 16).SetAlignment(align::Left);
    Show(false);

    WsWrapper& socket = Managers::WS();
    socket.ConnectionOpened.Subscribe(*this, [this] { Show(true); });
    socket.ConnectionClosed.Subscribe(*this, [this] { Show(false); });
    socket.ConnectionBroken.Subscribe(*this, [this] { Show(false); });
}

void MarkOnline::Show(bool isOnline) {
    _label->SetText(isOnline ? "Online" : "Offline");
}

}  // namespace tavik
