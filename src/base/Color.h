/*
 * A plain colour value with constexpr arithmetic that works channel by channel, opacity included,
 * and does not clamp its results.
 */
#pragma once

#include <cstdint>

namespace tavik {

/// Red, green, blue and opacity in 0..1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// `Color::Hex(0xF2B84B)`
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For 0xF2B84B, channel(16) takes 0xF2, which is 242, and gives 242 / 255, about 0.95.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    // Replaces the opacity rather than scaling it.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Scales opacity too: kWhite * 0.5 is half-transparent grey.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace tavik
