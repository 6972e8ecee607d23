#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace tavik {

/// Pixels in memory, row by row from the top, each 0xAARRGGBB with its colour premultiplied.
class Picture {
public:
    /// Nothing longer is decoded or drawn.
    static constexpr int kLongestSide = 8192;

    Picture() = default;
    Picture(int width, int height, Color fill = kClear);

    /// Reads a PNG or JPEG file's contents; nothing if it is neither, is damaged, or is absurdly large.
    static std::optional<Picture> Decode(std::string_view bytes);
    /// Empty for an empty picture.
    std::string EncodePng() const;
    /// What is clear comes out black.
    std::string EncodeJpeg() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    bool IsEmpty() const { return _pixels.empty(); }
    std::span<std::uint32_t> Pixels() { return _pixels; }
    std::span<const std::uint32_t> Pixels() const { return _pixels; }
    /// Clear outside the picture.
    Color At(int x, int y) const;

    /// Inside a clear margin so many pixels wide on each side, if one is asked for.
    Picture Scaled(int width, int height, int margin = 0) const;
    /// Scaled down, if need be, so that neither side is longer than `side`.
    Picture LimitedTo(int side) const;
    /// What lies outside the picture comes out clear, so this also adds margins.
    Picture Cropped(int x, int y, int width, int height) const;

    bool operator==(const Picture&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

}  // namespace tavik
