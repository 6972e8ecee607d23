/*
 * Turns a control on and off together with its look, and judges whether it can be used where it
 * stands in the node tree.
 */
#include "engine/widgets/Control.h"

#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"

namespace tavik {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) == interactable) return;
    if (DisabledAlpha < 1) Owner().GetOrAdd<CanvasGroup>().SetAlpha(interactable ? 1 : DisabledAlpha);
    InteractableChanged.Raise(interactable);
}

bool Control::IsUsable() const {
    for (const Node* node = &Owner(); node; node = node->Parent()) {
        const CanvasGroup* group = node->Get<CanvasGroup>();
        // One blocking ancestor is enough, but a group that is itself disabled blocks nothing.
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return _interactable;
}

}  // namespace tavik
