/*
 * Builds and takes apart rotations and affine maps. Angles become quaternions through half angles,
 * quaternions turn the axes of a transform, and the inverse comes from cross products of those
 * axes. Rotating a vector and inverting a quaternion both count on unit length, which Normalized
 * restores.
 */
#include "base/Geometry.h"

namespace tavik {
namespace {

/// Radians to degrees in 0..360, rounded so that a half turn reads as 180 and no turn never as 359.9999.
float Wrapped(double radians) {
    const double degrees = std::round(radians * 180 / std::numbers::pi * 1000) / 1000;
    // -90 becomes 270; abs turns the -0 left by rounding a tiny negative angle into 0.
    return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
    const Vec3 half{Radians(degrees.x) / 2, Radians(degrees.y) / 2, Radians(degrees.z) / 2};
    // The rightmost factor acts first, so the order here is z, x, y; ToEuler relies on it.
    return Quat{0, std::sin(half.y), 0, std::cos(half.y)} * Quat{std::sin(half.x), 0, 0, std::cos(half.x)} *
           Quat{0, 0, std::sin(half.z), std::cos(half.z)};
}

Vec3 Quat::ToEuler() const {
    const double sine = 2.0 * (w * x - y * z);
    if (std::abs(sine) > 0.999999) {  // edge on: y and z turn about one axis, so y takes the whole turn
        return {sine > 0 ? 90.0f : 270.0f, Wrapped(std::atan2(2.0 * (w * y - x * z), 1 - 2.0 * (y * y + z * z))), 0};
    }
    return {Wrapped(std::asin(sine)), Wrapped(std::atan2(2.0 * (w * y + x * z), 1 - 2.0 * (x * x + y * y))),
            Wrapped(std::atan2(2.0 * (w * z + x * y), 1 - 2.0 * (x * x + z * z)))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion of zero length has no direction and becomes no turn.
    return length > 0 ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

Quat Quat::operator*(Quat q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    const Vec3 axis{x, y, z};
    const Vec3 twice = Cross(axis, v) * 2;
    return v + twice * w + Cross(axis, twice);
}

Transform Transform::From(Vec3 position, Quat rotation, Vec3 scale) {
    // Skips the products when nothing turns, which leaves the axes exact.
    if (rotation == Quat{}) return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    return {rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0}, rotation * Vec3{0, 0, scale.z}, position};
}

Transform Transform::Inverse() const {
    const Vec3 a = Cross(up, forward), b = Cross(forward, right), c = Cross(right, up);
    const float determinant = Dot(right, a);
    if (std::abs(determinant) < 1e-12f) return {{}, {}, {}, {}};
    // Each cross product is a row of the inverse, while the fields hold columns, so the x parts go
    // together, then y, then z.
    Transform inverse{Vec3{a.x, b.x, c.x} / determinant, Vec3{a.y, b.y, c.y} / determinant,
                      Vec3{a.z, b.z, c.z} / determinant};
    // Needs the inverted axes above: the old origin must map back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which the last line turns into 20.
    const float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) return delta - 360;
    return delta < -180 ? delta + 360 : delta;
}

}  // namespace tavik
