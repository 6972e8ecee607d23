#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Graphic;
class Label;

/// A banner that pulses twice to remind the player that the table is waiting.
class YourTurn : public Component {
public:
    /// The backdrop; the label lies inside it.
    Ref<Graphic> BlurImage;
    Ref<tavik::Label> Label;

    void Init(std::string_view username);
    void Show();
    void Hide();
    void HideImmidiately();

private:
    Sequence _sequence;
    bool _isActive = false;
};

YourTurn& BuildYourTurn(Node& parent);

}  // namespace tavik
