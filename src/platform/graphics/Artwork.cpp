#include "platform/graphics/Artwork.h"

#include <librsvg/rsvg.h>

#include <charconv>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/Library.h"
#include "platform/Resources.h"
#include "platform/graphics/DrawingCache.h"
#include "platform/graphics/Handles.h"
#include "platform/graphics/TextLayout.h"

namespace tavik {
namespace {

constexpr const char* kCountryList = "/usr/share/iso-codes/json/iso_3166-1.json";
constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240/";
constexpr float kIconSize = 24;
/// A drawing of more pixels than this is drawn in bands, each on a thread of its own: a screen's felt takes a third of
/// a second on one.
constexpr int kLeastBandedPixels = 1 << 19;
constexpr int kMostBands = 8;
/// The root element of a drawing begins within so many bytes of its file.
constexpr std::streamsize kHeadBytes = 4096;

/// What drawings take from librsvg, which is opened at the first drawing drawn, as it brings libraries of its own that
/// a start whose drawings are all kept as pixels never needs.
struct DrawingLibrary {
    static constexpr const char* kFile = "librsvg-2.so.2";
    TAVIK_LIBRARY_FUNCTION(NewFromFile, rsvg_handle_new_from_file);
    TAVIK_LIBRARY_FUNCTION(IntrinsicSize, rsvg_handle_get_intrinsic_size_in_pixels);
    TAVIK_LIBRARY_FUNCTION(RenderDocument, rsvg_handle_render_document);

    bool Find(const Library& library) { return library.FindAll(NewFromFile, IntrinsicSize, RenderDocument); }
};

class BitmapArt final : public Artwork {
public:
    explicit BitmapArt(Picture picture) : _picture(std::move(picture)) {}

    Vec2 Size() const override { return _picture.Size(); }
    bool IsScalable() const override { return false; }
    Picture Render(int width, int height, int margin) const override { return _picture.Scaled(width, height, margin); }

private:
    Picture _picture;
};

/// Into how many bands of rows a drawing of that size is best drawn.
int BandsFor(int width, int height) {
    if (width * height < kLeastBandedPixels) return 1;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(kMostBands, height));
}

/// The value of a plain-number attribute of an element's opening tag, such as ` width="512"`; none for any other form.
std::optional<float> PlainNumber(std::string_view tag, std::string_view name) {
    const std::string key = fmt::format(" {}=\"", name);
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t start = at + key.size();
    const std::string_view value = tag.substr(start, tag.find('"', start) - start);
    float number = 0;
    const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (problem != std::errc() || end != value.data() + value.size() || !(number > 0)) return std::nullopt;
    return number;
}

/// The size in pixels that a drawing's root element gives in plain numbers, read from the head of its file without
/// parsing the document; none when the file says it in any other way, which only the whole document can answer.
std::optional<Vec2> DeclaredSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    stream.read(head.data(), kHeadBytes);
    head.resize(static_cast<std::size_t>(stream.gcount()));

    std::string_view rest = head;
    while (true) {
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
        if (!rest.starts_with("<?")) break;
        const std::size_t end = rest.find("?>");
        if (end == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(end + 2);
    }
    const std::size_t close = rest.find('>');
    if (!rest.starts_with("<svg") || close == std::string_view::npos ||
        !std::isspace(static_cast<unsigned char>(rest[4])))
        return std::nullopt;
    const std::string_view tag = rest.substr(0, close);
    const std::optional<float> width = PlainNumber(tag, "width"), height = PlainNumber(tag, "height");
    if (!width || !height) return std::nullopt;
    return Vec2{*width, *height};
}

/// A parsed document takes far more memory than its file, and many pictures of a screen wait in popups that are seldom
/// opened, so a drawing is read when it is first drawn, and again for any later drawing. One whose size only the
/// parsed document tells keeps that until its first drawing, or until the game rests before that. Pixels drawn before,
/// where a cache is given, are taken from it instead.
class VectorArt final : public Artwork {
public:
    using Document = Handle<RsvgHandle, g_object_unref>;

    VectorArt(Document document, std::filesystem::path file, Vec2 size, const DrawingCache* cache)
        : _document(std::move(document)), _file(std::move(file)), _size(size) {
        if (cache) _cache = *cache;
    }

    Vec2 Size() const override { return _size; }
    Picture Render(int width, int height, int margin) const override {
        Picture picture(width + 2 * margin, height + 2 * margin);
        if (width <= 0 || height <= 0 || picture.IsEmpty()) return picture;
        const std::optional<std::string> key =
            _cache ? DrawingCache::KeyOf(_file, width, height, margin) : std::nullopt;
        if (key && _cache->Fill(*key, picture)) return picture;

        const Inside inside{margin, picture.Width() - 2 * margin, picture.Height() - 2 * margin};
        const int bands = BandsFor(inside.width, inside.height);
        // Each band reads its own document, as a parsed one must not be drawn by two threads at once.
        std::vector<std::future<bool>> others;
        for (int band = 1; band < bands; ++band) {
            others.push_back(std::async(std::launch::async, [this, &picture, inside, band, bands] {
                return DrawRows(picture, inside, inside.height * band / bands, inside.height * (band + 1) / bands, {});
            }));
        }
        bool isDrawn = DrawRows(picture, inside, 0, inside.height / bands, TakeDocument());
        for (std::future<bool>& band : others) isDrawn = band.get() && isDrawn;
        if (!isDrawn) {
            log::Error("The drawing {} can no longer be read or drawn, so it stays blank or incomplete",
                       _file.string());
        } else if (key) {
            _cache->Keep(*key, picture);
        }
        return picture;
    }
    void LetGoOfParsedForm() const override { TakeDocument(); }
    bool HasKept(int width, int height, int margin) const override {
        const std::optional<std::string> key =
            _cache ? DrawingCache::KeyOf(_file, width, height, margin) : std::nullopt;
        return key && _cache->Holds(*key);
    }

private:
    /// Where in the picture the drawing goes: so many pixels in from each side, at this size.
    struct Inside {
        int margin, width, height;
    };

    /// Draws rows `top` up to `bottom` of the whole drawing into the picture, with the document given or a new one;
    /// false if there is none. It draws on a view of those rows within the margin, so it lands on the same pixels as in
    /// a picture without one.
    bool DrawRows(Picture& picture, Inside inside, int top, int bottom, Document document) const {
        const DrawingLibrary* svg = LoadOnce<DrawingLibrary>();
        if (!svg) return false;
        if (!document) document.reset(svg->NewFromFile(_file.c_str(), nullptr));
        if (!document) return false;
        const auto surface = SurfaceOf(picture, inside.margin, inside.margin + top, inside.width, bottom - top);
        const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        cairo_translate(cairo.get(), 0, -top);
        cairo_scale(cairo.get(), static_cast<float>(inside.width) / _size.x,
                    static_cast<float>(inside.height) / _size.y);
        const RsvgRectangle viewport{0, 0, _size.x, _size.y};
        return svg->RenderDocument(document.get(), cairo.get(), &viewport, nullptr);
    }

    /// The parsed document, taken by one drawing at a time: another drawing on another thread meanwhile, such as a
    /// face read back for its first showing while its close-up is drawn, parses the file afresh.
    Document TakeDocument() const {
        const std::scoped_lock lock(_documentLock);
        return std::exchange(_document, {});
    }

    mutable std::mutex _documentLock;
    mutable Document _document;
    std::filesystem::path _file;
    Vec2 _size;
    std::optional<DrawingCache> _cache;
};

/// The icon font joins the letters of an icon's name into its one square glyph.
class IconArt final : public Artwork {
public:
    explicit IconArt(const std::string& name) : _glyph(name, {}, {.Size = kIconSize, .IsIcon = true}) {}

    bool Exists() const { return std::abs(_glyph.Size().x - kIconSize) < 1; }
    Vec2 Size() const override { return {kIconSize, kIconSize}; }
    Picture Render(int width, int height, int margin) const override {
        Picture picture(width + 2 * margin, height + 2 * margin);
        if (width <= 0 || height <= 0) return picture;
        const Vec2 inside = picture.Size() - Vec2{2.0f * margin, 2.0f * margin};
        _glyph.Paint(picture, {}, inside / kIconSize, kWhite, margin);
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

std::unique_ptr<Artwork> Artwork::FromFile(const std::filesystem::path& file, const DrawingCache* cache) {
    if (file.extension() != ".svg")
        return FromPicture(Picture::Decode(ReadWholeFile(file).value_or("")).value_or(Picture()));
    if (const std::optional<Vec2> size = DeclaredSize(file))
        return std::make_unique<VectorArt>(nullptr, file, *size, cache);

    const DrawingLibrary* svg = LoadOnce<DrawingLibrary>();
    VectorArt::Document document(svg ? svg->NewFromFile(file.c_str(), nullptr) : nullptr);
    double width = 0, height = 0;
    if (document) svg->IntrinsicSize(document.get(), &width, &height);
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_unique<VectorArt>(std::move(document), file,
                                       Vec2{static_cast<float>(width), static_cast<float>(height)}, cache);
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
