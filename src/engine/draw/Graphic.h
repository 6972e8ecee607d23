#pragma once

#include "base/Color.h"
#include "engine/Component.h"

namespace tavik {

/// A component that draws something in its node's rectangle.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    Graphic& SetColor(Color color);
    float Alpha() const { return _color.a; }
    Graphic& SetAlpha(float alpha) { return SetColor(_color.WithAlpha(alpha)); }

private:
    Color _color;
};

}  // namespace tavik
