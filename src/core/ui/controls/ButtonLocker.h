#pragma once

#include "engine/Component.h"

namespace tavik {

class Button;

/// Disables a button for a while after each click.
class ButtonLocker : public Component {
public:
    float Duration = 1.5f;
    /// That of its own node unless set.
    Ref<tavik::Button> Button;

    void Awake() override;
    void OnEnable() override { Release(); }

private:
    void Lock();
    void Release();
};

}  // namespace tavik
