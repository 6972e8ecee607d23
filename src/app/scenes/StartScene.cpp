#include "accounts/startup/AuthStarter.h"
#include "app/scenes/Scenes.h"
#include "core/debug/MarkOnline.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Display.h"
#include "lobby/menu/MainMenu.h"

namespace tavik {

void BuildStartScene(Node& root) {
    BuildStartScreen(root.AddChild("Canvas").Add<Canvas>().Owner());
    // In a window the start waits long enough for the packs and the server to draw the menu's logo meanwhile.
    if (App().Find<Display>()) KeepMainMenuPrepared(root);
    root.AddChild("MarkOnline").Add<MarkOnline>();
}

}  // namespace tavik
