#include "platform/graphics/Artwork.h"

#include <librsvg/rsvg.h>

#include <map>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/Resources.h"
#include "platform/graphics/Handles.h"
#include "platform/graphics/TextLayout.h"

namespace tavik {
namespace {

constexpr const char* kCountryList = "/usr/share/iso-codes/json/iso_3166-1.json";
constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240/";
constexpr float kIconSize = 24;

class BitmapArt final : public Artwork {
public:
    explicit BitmapArt(Picture picture) : _picture(std::move(picture)) {}

    Vec2 Size() const override { return _picture.Size(); }
    bool IsScalable() const override { return false; }
    Picture Render(int width, int height) const override { return _picture.Scaled(width, height); }

private:
    Picture _picture;
};

/// A parsed document takes far more memory than its file, and is seldom drawn more than once or twice, so it is kept
/// only until its first drawing, or until the game rests before that, and read again for any later one.
class VectorArt final : public Artwork {
public:
    using Document = Handle<RsvgHandle, g_object_unref>;

    VectorArt(Document document, std::filesystem::path file, Vec2 size)
        : _document(std::move(document)), _file(std::move(file)), _size(size) {}

    Vec2 Size() const override { return _size; }
    Picture Render(int width, int height) const override {
        const Document document =
            _document ? std::move(_document) : Document(rsvg_handle_new_from_file(_file.c_str(), nullptr));
        Picture picture(width, height);
        if (!document) {
            log::Error("The drawing {} can no longer be read, so it stays blank", _file.string());
            return picture;
        }
        const auto cairo = DrawOn(picture);
        cairo_scale(cairo.get(), picture.Size().x / _size.x, picture.Size().y / _size.y);
        const RsvgRectangle viewport{0, 0, _size.x, _size.y};
        rsvg_handle_render_document(document.get(), cairo.get(), &viewport, nullptr);
        return picture;
    }
    void LetGoOfParsedForm() const override { _document = {}; }

private:
    mutable Document _document;
    std::filesystem::path _file;
    Vec2 _size;
};

/// The icon font joins the letters of an icon's name into its one square glyph.
class IconArt final : public Artwork {
public:
    explicit IconArt(const std::string& name) : _glyph(name, {}, {.Size = kIconSize, .IsIcon = true}) {}

    bool Exists() const { return std::abs(_glyph.Size().x - kIconSize) < 1; }
    Vec2 Size() const override { return {kIconSize, kIconSize}; }
    Picture Render(int width, int height) const override {
        Picture picture(width, height);
        _glyph.Paint(picture, {}, picture.Size() / kIconSize, kWhite);
        return picture;
    }

private:
    TextLayout _glyph;
};

/// The flag file of each three-letter code.
const std::map<std::string, std::filesystem::path>& FlagFiles() {
    static const auto files = [] {
        std::map<std::string, std::filesystem::path> found;
        const Json list = Json::Parse(ReadWholeFile(kCountryList).value_or(""));
        std::error_code ignored;
        for (const Json& country : list["3166-1"].Items()) {
            const std::filesystem::path file = kFlagFolder + ToLower(country["alpha_2"].Text()) + ".png";
            if (exists(file, ignored)) found[country["alpha_3"].Text()] = file;
        }
        return found;
    }();
    return files;
}

}  // namespace

std::unique_ptr<Artwork> Artwork::FromFile(const std::filesystem::path& file) {
    if (file.extension() != ".svg")
        return FromPicture(Picture::Decode(ReadWholeFile(file).value_or("")).value_or(Picture()));

    VectorArt::Document document(rsvg_handle_new_from_file(file.c_str(), nullptr));
    double width = 0, height = 0;
    if (document) rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height);
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_unique<VectorArt>(std::move(document), file,
                                       Vec2{static_cast<float>(width), static_cast<float>(height)});
}

std::unique_ptr<Artwork> Artwork::FromPicture(Picture picture) {
    return picture.IsEmpty() ? nullptr : std::make_unique<BitmapArt>(std::move(picture));
}

std::unique_ptr<Artwork> Artwork::Icon(const std::string& name) {
    auto icon = std::make_unique<IconArt>(name);
    return icon->Exists() ? std::move(icon) : nullptr;
}

std::unique_ptr<Artwork> Artwork::Flag(const std::string& code) {
    const auto file = FlagFiles().find(code);
    return file == FlagFiles().end() ? nullptr : FromFile(file->second);
}

std::vector<std::string> Artwork::FlagCodes() {
    std::vector<std::string> codes;
    for (const auto& [code, file] : FlagFiles()) codes.push_back(code);
    return codes;
}

}  // namespace tavik
