/*
 * Sets input listening as soon as a handler is added, and converts world points for handlers.
 */
#include "engine/input/PointerHandler.h"

#include "engine/Node.h"
#include "engine/input/Input.h"

namespace tavik {

void PointerHandler::OnAdded() {
    Input::Current();  // starts listening
}

Vec2 PointerHandler::ToLocal(Vec2 worldPoint) const {
    // The point takes the node's own depth before the conversion.
    return Owner().ToLocal(WithZ(worldPoint, Owner().Position().z)).XY();
}

}  // namespace tavik
