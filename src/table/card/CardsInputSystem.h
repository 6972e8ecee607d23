#pragma once

#include "engine/Component.h"

namespace tavik {

class CardDrag;

/// Turns the pointer into one press, a drag in every frame and exactly one release of the card it went down on.
class CardsInputSystem : public Component {
public:
    void Update() override;
    void OnDisable() override;

private:
    Ref<CardDrag> _pressed;
};

}  // namespace tavik
