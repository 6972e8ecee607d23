#include "app/scenes/Scenes.h"

namespace tavik {

void BuildServerUnavailableScene(Node& /*root*/) {
    // PENDING(services): build the scene
}

}  // namespace tavik
