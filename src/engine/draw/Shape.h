#pragma once

#include <optional>

#include "engine/draw/Graphic.h"

namespace tavik {

/// A rectangle, pill or circle with smooth edges at any size. The opacity of its colour applies to all of it.
class Shape : public Graphic {
public:
    explicit Shape(Color color = kWhite, float radius = 0) : Graphic(color), _radius(radius) {}

    float Radius() const { return _radius; }
    Shape& SetRadius(float radius) { return Set(_radius, radius); }
    /// Shades from the shape's colour at the top to this one at the bottom.
    Shape& SetGradient(std::optional<Color> bottom) { return Set(_bottom, bottom); }
    /// A line along the inside of the edge.
    Shape& SetBorder(float width, Color color) { return Set(_borderWidth, width).Set(_borderColor, color); }
    /// Leaves only a line of this width along the edge; 0 fills the shape again.
    Shape& SetOutline(float width) { return Set(_outlineWidth, width); }
    /// The edge fades out from `blur` inside it to `blur` outside: for glows, and shadows that move on their own.
    Shape& SetSoftness(float blur) { return Set(_softness, blur); }
    Shape& SetShadow(float blur, Vec2 offset = {0, -4}, float alpha = 0.35f) {
        return Set(_shadowBlur, blur).Set(_shadowOffset, offset).Set(_shadowAlpha, alpha);
    }

    void Draw(Painter& painter) const override;

private:
    template <class T>
    Shape& Set(T& field, const T& value) {
        Change(field, value);
        return *this;
    }

    float _radius;
    std::optional<Color> _bottom;
    float _borderWidth = 0;
    Color _borderColor;
    float _outlineWidth = 0;
    float _softness = 0;
    float _shadowBlur = 0;
    Vec2 _shadowOffset;
    float _shadowAlpha = 0;
};

}  // namespace tavik
