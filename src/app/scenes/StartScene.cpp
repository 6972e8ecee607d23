#include "app/scenes/Scenes.h"

namespace tavik {

void BuildStartScene(Node& /*root*/) {
    // PENDING(signin): build the scene
}

}  // namespace tavik
