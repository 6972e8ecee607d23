#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/Component.h"

namespace tavik {

class Painter;

/// A corner radius that makes a square a circle and any other rectangle a pill.
inline constexpr float kRound = 1e6f;

/// The way in which a partly filled graphic grows. The radial ones start at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Radial, RadialAnticlockwise };

/// A component that draws something in its node's rectangle.
class Graphic : public Component {
public:
    /// Whether it catches the pointer. A control or a `Blocker` does so without this.
    bool RaycastTarget = false;

    explicit Graphic(Color color = kWhite) : _color(color) {}

    Color GetColor() const { return _color; }
    Graphic& SetColor(Color color) { return Change(_color, color); }
    float Alpha() const { return _color.a; }
    Graphic& SetAlpha(float alpha) { return SetColor(_color.WithAlpha(alpha)); }

    FillMethod GetFillMethod() const { return _fillMethod; }
    Graphic& SetFillMethod(FillMethod method) { return Change(_fillMethod, method); }
    /// The share of it that is drawn, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    Graphic& SetFillAmount(float amount) { return Change(_fillAmount, amount > 0 ? Clamp01(amount) : 0); }

    /// The size that its content asks for when it may be no wider than `maxWidth`; 0 is no limit.
    virtual Vec2 PreferredSize(float /*maxWidth*/ = 0) const { return {}; }
    virtual void Draw(Painter& /*painter*/) const {}

protected:
    /// Sets a field that shows, and has the next frame drawn if that changed it.
    template <class T>
    Graphic& Change(T& field, const std::type_identity_t<T>& value) {
        if (field != value) {
            field = value;
            Redraw();
        }
        return *this;
    }
    void Redraw() const;
    /// The preferred size may have changed.
    void Relayout() const;

private:
    Color _color;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
};

}  // namespace tavik
