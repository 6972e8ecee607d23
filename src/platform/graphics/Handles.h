#pragma once

#include <cairo.h>

#include <memory>

#include "platform/graphics/Picture.h"

// Ownership of the drawing libraries' objects; for this folder's source files only.
namespace tavik {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// A view of a rectangle of the picture's own pixels, whose corner is the view's (0, 0). The rectangle must lie
/// within the picture.
inline Handle<cairo_surface_t, cairo_surface_destroy> SurfaceOf(const Picture& picture, int x, int y, int width,
                                                                int height) {
    auto* pixels = const_cast<std::uint32_t*>(picture.Pixels().data());
    if (pixels) pixels += static_cast<std::size_t>(y) * picture.Width() + x;
    return Handle<cairo_surface_t, cairo_surface_destroy>(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, picture.Width() * 4));
}

/// A view of the picture's own pixels.
inline Handle<cairo_surface_t, cairo_surface_destroy> SurfaceOf(const Picture& picture) {
    return SurfaceOf(picture, 0, 0, picture.Width(), picture.Height());
}

/// Draws on the picture, or on what lies inside a margin so many pixels wide on each side, which stays as it is.
/// Inside the margin the drawing lands on the very pixels that it would on a picture of that size alone.
inline Handle<cairo_t, cairo_destroy> DrawOn(Picture& picture, int margin = 0) {
    return Handle<cairo_t, cairo_destroy>(cairo_create(
        SurfaceOf(picture, margin, margin, picture.Width() - 2 * margin, picture.Height() - 2 * margin).get()));
}

}  // namespace tavik
