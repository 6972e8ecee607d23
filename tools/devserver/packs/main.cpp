// Draws the stand-in server's smiles, gifts and portraits from the emoji font: tavik-packs FOLDER

#include <pango/pangocairo.h>

#include "devserver/content/ChatGoods.h"
#include "platform/storage/Files.h"
#include "platform/storage/Zip.h"

namespace {

using namespace tavik;
using namespace tavik::devserver;
namespace fs = std::filesystem;

/// The font's own bitmaps are 136 by 128 pixels at this size.
constexpr int kEmojiPixels = 109;
constexpr int kIconSide = 144;
constexpr int kPortraitSide = 192;
constexpr std::uint32_t kBackdrops[] = {0x2E8B77, 0x3F6FA8, 0xC9784A, 0x7B5EA7, 0xC75B6B, 0x5B8C3E, 0x3A9AB0};

template <auto Release, class T>
auto Owned(T* pointer) {
    return std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>(pointer);
}

void DrawCentred(cairo_t* canvas, std::string_view emoji, int side) {
    const auto font = Owned<pango_font_description_free>(pango_font_description_from_string("Noto Color Emoji"));
    pango_font_description_set_absolute_size(font.get(), kEmojiPixels * PANGO_SCALE);
    const auto layout = Owned<g_object_unref>(pango_cairo_create_layout(canvas));
    pango_layout_set_font_description(layout.get(), font.get());
    // The length is passed because a string_view need not end in a null character.
    pango_layout_set_text(layout.get(), emoji.data(), static_cast<int>(emoji.size()));
    // Pango would draw a placeholder box for a missing glyph, so the run stops here before such a
    // picture is written.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error(fmt::format("no installed font has {}", emoji));
    }
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // Centres the visible ink, not the line box. With a side of 144 and ink 136 wide, left is 4;
    // if the ink starts at x = 2, the text is placed at 2 so that the ink begins at 4.
    const int left = (side - ink.width) / 2, top = (side - ink.height) / 2;
    cairo_move_to(canvas, left - ink.x, top - ink.y);
    pango_cairo_show_layout(canvas, layout.get());
}

std::string DrawPng(std::string_view emoji, int side, std::optional<std::uint32_t> backdrop = {}) {
    const auto surface = Owned<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    const auto canvas = Owned<cairo_destroy>(cairo_create(surface.get()));
    // Without a backdrop the surface keeps its initial transparency, which is what the pack
    // pictures use.
    if (backdrop) {
        // Takes one byte of 0xRRGGBB and scales it to 0..1: for 0x2E8B77, shift 16 gives 0x2E =
        // 46, or about 0.18.
        const auto channel = [&](int shift) { return (*backdrop >> shift & 0xFF) / 255.0; };
        cairo_set_source_rgb(canvas.get(), channel(16), channel(8), channel(0));
        cairo_paint(canvas.get());
    }
    DrawCentred(canvas.get(), emoji, side);

    std::string png;
    // Cairo hands over the PNG in pieces through a C callback. The lambda therefore captures
    // nothing and receives the string as its untyped first argument.
    const auto append = [](void* out, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(out)->append(data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return png;
}

void Write(const fs::path& folder, std::string_view name, std::string_view extension, std::string_view contents) {
    const fs::path file = folder / fmt::format("{}.{}", name, extension);
    if (!ReplaceFile(file, contents)) throw std::runtime_error("cannot write " + file.string());
}

void WritePack(const fs::path& folder, const Pack& pack, const auto& items) {
    ZipEntries pictures;
    // Each picture is stored under its item's codename; two items with the same codename would
    // leave only the later picture.
    for (const auto& item : items) pictures[fmt::format("{}.png", item.Codename)] = DrawPng(item.Emoji, kIconSide);
    Write(folder, pack.Codename, "zip", WriteZip(pictures));
}

void WritePortraits(const fs::path& folder) {
    for (std::size_t i = 0; const Portrait& portrait : kPortraits) {
        // The colours repeat when they run out: with seven of them, the eighth portrait gets the
        // first colour again.
        const std::uint32_t backdrop = kBackdrops[i++ % std::size(kBackdrops)];
        Write(folder, portrait.Codename, "png", DrawPng(portrait.Emoji, kPortraitSide, backdrop));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: tavik-packs FOLDER");
    const fs::path folder = argv[1];
    // A failure stops the run, but the files written before it stay in the folder.
    WritePortraits(folder);
    WritePack(folder, kSmilePack, kSmiles);
    WritePack(folder, kGiftPack, kGifts);
} catch (const std::exception& error) {
    fmt::print(stderr, "tavik-packs: {}\n", error.what());
    return 1;
}
