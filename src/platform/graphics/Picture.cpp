/*
 * Turns PNG and JPEG bytes into premultiplied pixels and back, and scales, crops and reads those
 * pixels. Decoding judges the size by the header first, then lets SDL2_image decode and SDL
 * convert and premultiply. Scaling, cropping and PNG writing go through cairo surfaces that look
 * straight at the pixel vector, which works because cairo's ARGB32 and SDL's ARGB8888 lay out a
 * pixel alike.
 */
#include "platform/graphics/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Library.h"
#include "platform/graphics/Handles.h"

namespace tavik {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
// A bound of its own beside the longest side: 8192 x 3906 passes, 8192 x 3907 does not, though
// both sides are short enough.
constexpr std::uint64_t kMostPixels = 32'000'000;

/// What pictures take from SDL2_image, which is opened at the first one decoded or encoded, as it brings libraries for
/// kinds of picture that the game never reads.
struct ImageLibrary {
    static constexpr const char* kFile = "libSDL2_image-2.0.so.0";
    TAVIK_LIBRARY_FUNCTION(LoadPng, IMG_LoadPNG_RW);
    TAVIK_LIBRARY_FUNCTION(LoadJpeg, IMG_LoadJPG_RW);
    TAVIK_LIBRARY_FUNCTION(SaveJpeg, IMG_SaveJPG_RW);

    bool Find(const Library& library) { return library.FindAll(LoadPng, LoadJpeg, SaveJpeg); }
};

struct Dimensions {
    std::uint64_t width = 0, height = 0;
};

/// Bytes past the end read as zero.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
    }
    return value;
}

// Steps from segment to segment until one holds the frame's size, height before width. The length
// in a segment counts its own two bytes but not the marker's two, so a segment at 2 with length 16
// leads to 20. Reading past the end gives zero, not 0xFF, which ends the loop; the zero size
// returned then is refused by HasSaneSize.
Dimensions JpegDimensions(std::string_view bytes) {
    for (std::size_t at = kJpegSignature.size(); BigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        // C4, C8 and CC lie among the frame markers but hold Huffman tables, an extension and
        // arithmetic coding settings.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        // Stray restart markers and stuffed bytes have no length; the decoder would read on where this does not.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9)) break;
        // A repeated 0xFF is padding before the marker, so it is stepped over one byte at a time.
        // Even a length of 0 moves on by 2, so the loop cannot stand still.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

/// Goes by the header, so that no memory is ever asked for on a file's say-so.
bool HasSaneSize(std::string_view bytes) {
    // Stays zero for bytes with neither signature, which the test for a side above 0 then turns
    // away.
    Dimensions size;
    if (bytes.starts_with(kPngSignature) && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR") {
        size = {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    } else if (bytes.starts_with(kJpegSignature)) {
        size = JpegDimensions(bytes);
    }
    // The length must fit an int because Decode hands it to SDL as one.
    return bytes.size() <= INT_MAX && std::min(size.width, size.height) > 0 &&
           std::max(size.width, size.height) <= Picture::kLongestSide && size.width * size.height <= kMostPixels;
}

}  // namespace

// A side of 0 or less leaves the picture empty, and one that is too long is cut, so callers must
// go by Width() and Height() afterwards. White at half alpha becomes 0x80808080.
Picture::Picture(int width, int height, Color fill) {
    if (width <= 0 || height <= 0) return;
    _width = std::min(width, kLongestSide);
    _height = std::min(height, kLongestSide);
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::lround(Clamp01(value) * 255)); };
    _pixels.assign(static_cast<std::size_t>(_width) * _height, byte(fill.a) << 24 | byte(fill.r * fill.a) << 16 |
                                                                   byte(fill.g * fill.a) << 8 | byte(fill.b * fill.a));
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
    if (!HasSaneSize(bytes)) return std::nullopt;
    const ImageLibrary* image = LoadOnce<ImageLibrary>();
    if (!image) return std::nullopt;
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    // HasSaneSize let through the two signatures alone, so what is not PNG here is JPEG.
    const Surface decoded(bytes.starts_with(kPngSignature) ? image->LoadPng(stream.get())
                                                           : image->LoadJpeg(stream.get()));
    const Surface straight(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!straight) return std::nullopt;

    Picture picture(straight->w, straight->h);
    // The rows of the surface may be padded, hence its pitch; the picture's rows follow each other
    // without gaps.
    SDL_PremultiplyAlpha(picture._width, picture._height, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, picture._pixels.data(), picture._width * 4);
    return picture;
}

std::string Picture::EncodePng() const {
    std::string bytes;
    // Cairo calls this for one piece after another, and the string comes in through the closure
    // pointer.
    const auto append = [](void* out, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (!IsEmpty()) cairo_surface_write_to_png_stream(SurfaceOf(*this).get(), append, &bytes);
    return bytes;
}

std::string Picture::EncodeJpeg() const {
    constexpr int kQuality = 85;
    const ImageLibrary* image = IsEmpty() ? nullptr : LoadOnce<ImageLibrary>();
    if (!image) return {};
    std::string bytes;
    SDL_RWops out{};
    out.hidden.unknown.data1 = &bytes;
    out.write = [](SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Borrows the pixels without copying. Ignoring the alpha byte of premultiplied colours is the
    // same as laying them over black: 0x80808080 is written as mid grey.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(_pixels.data()), _width,
                                                              _height, 32, _width * 4, SDL_PIXELFORMAT_XRGB8888);
    // The 0 keeps SDL2_image from closing the stream, which lives on this stack.
    if (surface) image->SaveJpeg(surface, &out, 0, kQuality);
    SDL_FreeSurface(surface);
    return bytes;
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return kClear;
    const std::uint32_t pixel = _pixels[static_cast<std::size_t>(y) * _width + x];
    const float alpha = static_cast<float>(pixel >> 24) / 255;
    // Divides by alpha to undo the premultiplying; a clear pixel has no colour to get back and
    // would divide by zero.
    return alpha > 0 ? (Color::Hex(pixel) * (1 / alpha)).WithAlpha(alpha) : kClear;
}

Picture Picture::Scaled(int width, int height, int margin) const {
    Picture scaled(width + 2 * margin, height + 2 * margin);
    if (IsEmpty() || width <= 0 || height <= 0 || scaled.IsEmpty()) return scaled;
    const auto cairo = DrawOn(scaled, margin);
    // Taken from the picture as made, since the constructor may have cut its sides.
    const Vec2 inside = scaled.Size() - Vec2{2.0f * margin, 2.0f * margin};
    cairo_scale(cairo.get(), inside.x / Size().x, inside.y / Size().y);
    cairo_set_source_surface(cairo.get(), SurfaceOf(*this).get(), 0, 0);
    // Repeats the edge pixels outwards; otherwise the filter would mix in clear ones and the
    // borders would fade.
    cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
    cairo_paint(cairo.get());
    return scaled;
}

Picture Picture::LimitedTo(int side) const {
    const int longest = std::max(_width, _height);
    if (longest <= side) return *this;
    // A thin picture keeps at least one pixel: 4000 x 10 limited to 100 gives 100 x 0, raised to
    // 100 x 1.
    return Scaled(std::max(1, _width * side / longest), std::max(1, _height * side / longest));
}

Picture Picture::Cropped(int x, int y, int width, int height) const {
    Picture cropped(width, height);
    if (IsEmpty() || cropped.IsEmpty()) return cropped;
    const auto cairo = DrawOn(cropped);
    // Moves the wanted corner to (0, 0). A negative corner adds a margin: x = -10 leaves ten clear
    // columns on the left.
    cairo_set_source_surface(cairo.get(), SurfaceOf(*this).get(), -x, -y);
    cairo_paint(cairo.get());
    return cropped;
}

}  // namespace tavik
