#include "accounts/startup/AuthStarter.h"
#include "app/scenes/Scenes.h"
#include "core/debug/MarkOnline.h"
#include "engine/Node.h"
#include "engine/draw/Canvas.h"

namespace tavik {

void BuildStartScene(Node& root) {
    BuildStartScreen(root.AddChild("Canvas").Add<Canvas>().Owner());
    root.AddChild("MarkOnline").Add<MarkOnline>();
}

}  // namespace tavik
