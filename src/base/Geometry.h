#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Plane and space geometry. x runs right, y up and z away from the viewer; angles are degrees.
namespace tavik {

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    bool operator==(const Vec2&) const = default;

    float Length() const { return std::hypot(x, y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    bool operator==(const Vec3&) const = default;

    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::hypot(x, y, z); }
};

constexpr Vec3 WithZ(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// `x` and `y` are the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Rect Intersection(Rect other) const {
        return Between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
    }
    bool operator==(const Rect&) const = default;
};

/// A rotation in space.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    /// Turns about z, then about x, then about y.
    static Quat Euler(Vec3 degrees);

    /// The angles of `Euler`, each in 0..360, with the x angle within a quarter turn of 0.
    Vec3 ToEuler() const;
    Quat Normalized() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }

    Quat operator*(Quat first) const;
    Vec3 operator*(Vec3 v) const;
    bool operator==(const Quat&) const = default;
};

/// An affine map of space: where the three axes and the origin go.
struct Transform {
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1}, origin;

    static Transform From(Vec3 position, Quat rotation, Vec3 scale);

    constexpr Vec3 Direction(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
    /// A map that flattens space has no inverse; it gives one that sends every point to the origin.
    Transform Inverse() const;

    constexpr Transform operator*(const Transform& first) const {
        return {Direction(first.right), Direction(first.up), Direction(first.forward), Point(first.origin)};
    }
};

/// The shortest turn from one angle to another, in -180..180. Half a turn keeps the sign it was asked with.
float DeltaAngle(float from, float to);

}  // namespace tavik
