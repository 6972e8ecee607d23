#pragma once

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Button;
class Graphic;

/// Disables a button while one picture over it runs out and the button's own fills up again.
class ButtonCooldown : public Component {
public:
    Ref<Graphic> CooldownImage;
    Ref<Graphic> ButtonImage;
    float Duration = 1;
    Ref<Button> RelatedButton;

    void Run();
    /// Restores the pictures, but leaves the button enabled or not as it is.
    void Stop();

    void Start() override;

private:
    Sequence _sequence;
};

}  // namespace tavik
