#pragma once

#include "engine/draw/Graphic.h"

namespace tavik {

/// Shows what lies behind it out of focus, tinted by its colour.
class BlurImage : public Graphic {
public:
    /// Each step doubles the blur's reach; 0 is sharp.
    int Strength() const { return _strength; }
    void SetStrength(int strength) { Change(_strength, strength); }

    void Draw(Painter& painter) const override;

private:
    int _strength = 0;
};

}  // namespace tavik
