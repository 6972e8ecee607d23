#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace tavik {

struct Mesh;

/// How a sprite goes into a rectangle of another aspect: whole, cropped or distorted.
enum class Fit { Contain, Cover, Stretch };

/// Shows a sprite, tinted by its colour. Without a sprite it shows nothing.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color tint = kWhite) : Graphic(tint), _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    Image& SetSprite(const Sprite& sprite);
    Image& SetFit(Fit fit);
    /// Gives the node the sprite's own size.
    Image& SetNativeSize();

    Vec2 PreferredSize(float /*maxWidth*/ = 0) const override { return _sprite.Size(); }
    void Draw(Painter& painter) const override;

protected:
    virtual void Deform(Mesh& /*mesh*/, Rect /*area*/) const {}

private:
    Sprite _sprite;
    Fit _fit = Fit::Contain;
};

/// An image that leans: its top edge is pushed sideways and its right edge upwards, each by an angle in degrees.
class SkewedImage : public Image {
public:
    using Image::Image;

    float SkewX() const { return skewX; }
    void SetSkewX(float degrees) { Change(skewX, degrees); }
    float SkewY() const { return skewY; }
    void SetSkewY(float degrees) { Change(skewY, degrees); }

protected:
    void Deform(Mesh& mesh, Rect area) const override;

private:
    float skewX = 0;
    float skewY = 0;
};

}  // namespace tavik
