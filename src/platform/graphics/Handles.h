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

/// A view of the picture's own pixels.
inline Handle<cairo_surface_t, cairo_surface_destroy> SurfaceOf(const Picture& picture) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.Pixels().data()));
    return Handle<cairo_surface_t, cairo_surface_destroy>(cairo_image_surface_create_for_data(
        bytes, CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height(), picture.Width() * 4));
}

inline Handle<cairo_t, cairo_destroy> DrawOn(Picture& picture) {
    return Handle<cairo_t, cairo_destroy>(cairo_create(SurfaceOf(picture).get()));
}

}  // namespace tavik
