#include "app/scenes/Scenes.h"

namespace tavik {

void BuildGamePlayScene(Node& /*root*/) {
    // PENDING(table): build the scene
}

}  // namespace tavik
