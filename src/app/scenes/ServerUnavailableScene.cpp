/*
 * Builds the server-unavailable screen on a canvas of its own under the scene's root.
 */
#include "app/scenes/Scenes.h"
#include "core/ui/popups/GeneralPopups.h"
#include "engine/Node.h"
#include "engine/draw/Canvas.h"

namespace tavik {

void BuildServerUnavailableScene(Node& root) {
    BuildServerUnavailableScreen(root.AddChild("Canvas").Add<Canvas>().Owner());
}

}  // namespace tavik
