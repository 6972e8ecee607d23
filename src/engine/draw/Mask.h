#pragma once

#include "engine/Component.h"

namespace tavik {

/// Clips its node's subtree to the upright box around the node, whose corners it may round.
class Mask : public Component {
public:
    explicit Mask(float radius = 0) : _radius(radius) {}

    float Radius() const { return _radius; }

private:
    float _radius;
};

}  // namespace tavik
