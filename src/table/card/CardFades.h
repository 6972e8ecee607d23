#pragma once

#include "engine/Component.h"

namespace tavik {

class CardMesh;

/// A level that sinks while the fade is active, after a pause, and climbs back while it is not.
class CardFade : public Component {
public:
    struct Pace {
        float Lowest, Highest;
        /// Levels a second.
        float Speed;
        /// Seconds.
        float Delay;
    };

    Ref<CardMesh> Renderer;

    explicit CardFade(Pace pace) : _pace(pace), _level(pace.Highest) {}

    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    /// Back at the highest level at once.
    void SetDefaultState();

    void Update() override;

protected:
    /// `share` is 1 at the highest level.
    virtual void Apply(float share) = 0;

private:
    Pace _pace;
    float _level;
    float _delay = 0;
    bool _isActive = false;
};

/// Dims the face of a card that may not be played.
class CardBlackout : public CardFade {
public:
    CardBlackout() : CardFade({.Lowest = 100, .Highest = 150, .Speed = 500, .Delay = 0.375f}) {}

private:
    void Apply(float share) override;
};

/// Fades out a card of a trick that is still leaving when the next one begins.
class CardTransparency : public CardFade {
public:
    CardTransparency() : CardFade({.Lowest = 0.15f, .Highest = 1, .Speed = 3, .Delay = 0.35f}) {}

private:
    void Apply(float share) override;
};

}  // namespace tavik
