#pragma once

#include "engine/input/PointerHandler.h"

namespace tavik {

/// Something that the player operates. While disabled it is faint, and still swallows the pointer.
class Control : public PointerHandler {
public:
    /// The opacity of the disabled look; 1 leaves the look to the owner.
    float DisabledAlpha = 0.4f;
    Event<bool> InteractableChanged;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Interactable, and under no `CanvasGroup` that is not.
    bool IsUsable() const;

private:
    bool _interactable = true;
};

}  // namespace tavik
