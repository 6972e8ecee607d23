#include "accounts/signin/MenuPopups.h"
#include "app/scenes/Scenes.h"
#include "engine/Node.h"
#include "engine/draw/Canvas.h"

namespace tavik {

void BuildMainMenuScene(Node& root) {
    // PENDING(lobby): build the scene
    BuildAccountServices(root.AddChild("Popups").Add<Canvas>().Owner());
}

}  // namespace tavik
