#pragma once

#include <optional>

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace tavik {

/// Curls the `CardMesh` of its node, while enabled.
class MeshBend : public Component {
public:
    struct Limits {
        float From, To;
        bool operator==(const Limits&) const = default;
    };

    /// Degrees that the card turns through over its own length; positive curls its ends towards its face.
    float Angle() const { return _angle; }
    MeshBend& SetAngle(float degrees) { return Set(_angle, degrees); }
    /// The point of the card that stays where it is.
    Vec3 Pivot() const { return _pivot; }
    MeshBend& SetPivot(Vec3 pivot) { return Set(_pivot, pivot); }
    /// The card curls along its x axis turned by the z angle.
    Vec3 AxisRotation() const { return _axisRotation; }
    MeshBend& SetAxisRotation(Vec3 degrees) { return Set(_axisRotation, degrees); }
    /// The stretch along that axis, from the pivot, outside which the card stays straight.
    const std::optional<Limits>& GetLimits() const { return _limits; }
    MeshBend& SetLimits(std::optional<Limits> limits) { return Set(_limits, limits); }

    /// Where a point of a flat card of that length goes.
    Vec3 Apply(Vec2 point, float cardLength) const;

private:
    template <class T>
    MeshBend& Set(T& field, const T& value) {
        if (std::exchange(field, value) != value) Redraw();
        return *this;
    }
    void Redraw() const;

    float _angle = 0;
    Vec3 _pivot;
    Vec3 _axisRotation;
    std::optional<Limits> _limits;
};

/// A sheet with a picture on each side. The back shows at rest; turned half round about y, the face shows upright.
class CardMesh : public Graphic {
public:
    const Sprite& Back() const { return _back; }
    void SetBack(const Sprite& back) { Change(_back, back); }
    const Sprite& Face() const { return _face; }
    void SetFace(const Sprite& face) { Change(_face, face); }
    /// 1 leaves the face as it is; less dims it.
    float FaceBrightness() const { return _faceBrightness; }
    void SetFaceBrightness(float brightness) { Change(_faceBrightness, brightness); }

    void Draw(Painter& painter) const override;

private:
    Sprite _back;
    Sprite _face;
    float _faceBrightness = 1;
};

}  // namespace tavik
