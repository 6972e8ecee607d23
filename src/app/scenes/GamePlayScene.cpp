/*
 * Builds the table's scene by passing its root to BuildTableScene.
 */
#include "app/scenes/Scenes.h"
#include "table/TableScene.h"

namespace tavik {

void BuildGamePlayScene(Node& root) {
    BuildTableScene(root);
}

}  // namespace tavik
