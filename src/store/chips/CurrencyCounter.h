#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Label;

/// A balance label that counts up to its new value.
class CurrencyCounter : public Component {
public:
    /// The timing of every count that goes with flying chips: it starts as the first of them land.
    static constexpr float kCountSeconds = 1.15f;
    static constexpr float kCountDelay = 0.7f;

    Ref<Label> CounterText;
    std::string Format = "{0}";

    /// Shows the start value at once.
    void Launch(int startValue, int endValue, float duration = kCountSeconds, float delay = kCountDelay);
    void SetValue(int value);
    void KillAnimation();

    void OnDisable() override { KillAnimation(); }

private:
    void LaunchInvoke();
    void Write(int value) const;

    Sequence _sequence;
    int _startValue = 0;
    int _endValue = 0;
    float _duration = 0;
};

}  // namespace tavik
