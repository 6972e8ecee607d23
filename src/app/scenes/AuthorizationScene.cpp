#include "app/scenes/Scenes.h"

namespace tavik {

void BuildAuthorizationScene(Node& /*root*/) {
    // PENDING(signin): build the scene
}

}  // namespace tavik
