#pragma once

#include "core/device/HapticManager.h"
#include "engine/input/PointerHandler.h"

namespace tavik {

/// Vibrates when the pointer lets go of its node.
class ClickTaptic : public PointerHandler {
public:
    MyHapticType HapticType;

    explicit ClickTaptic(MyHapticType type = MyHapticType::Selection) : HapticType(type) {}

    void OnPointerUp(const PointerEvent&) override { HapticManager::Trigger(HapticType); }
};

}  // namespace tavik
