#pragma once

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Graphic;

/// The glow behind a seat's picture while that seat is to move.
class PlayerBacklight : public Component {
public:
    Ref<Graphic> Backlight;
    Ref<Node> BacklightGO;
    Ref<Node> AvatarRect;
    /// Of the picture, at rest and while it glows.
    float BaseScale = 1;
    float MaxScale = 1;

    void Init();
    void Show();
    void Hide();
    void SetDefaultState();

private:
    void FadeTo(float alpha, float scale);

    bool _scaleEnabled = false;
    Sequence _sequence;
};

}  // namespace tavik
