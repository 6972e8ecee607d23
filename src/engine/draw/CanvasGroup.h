#pragma once

#include "engine/Component.h"

namespace tavik {

/// The opacity of a whole subtree, and whether the pointer can reach it.
class CanvasGroup : public Component {
public:
    /// False: the subtree's controls are disabled.
    bool Interactable = true;
    /// False: the pointer passes through the subtree.
    bool BlocksRaycasts = true;

    float Alpha() const { return _alpha; }
    CanvasGroup& SetAlpha(float alpha);

private:
    float _alpha = 1;
};

}  // namespace tavik
