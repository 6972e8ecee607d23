#include "app/scenes/Scenes.h"

namespace tavik {

void BuildMainMenuScene(Node& /*root*/) {
    // PENDING(lobby): build the scene
}

}  // namespace tavik
