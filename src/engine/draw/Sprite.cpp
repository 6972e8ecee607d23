#include "engine/draw/Sprite.h"

#include <algorithm>
#include <future>
#include <map>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/draw/Display.h"
#include "platform/Resources.h"
#include "platform/graphics/Artwork.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/DrawingCache.h"

namespace tavik {
namespace {

constexpr std::size_t kMostRasters = 6;
constexpr float kLongestRaster = 4094;
/// Up to this many pixels a raster has exactly the size asked for; larger ones come in steps, to be shared.
constexpr float kLongestExactRaster = 160;
constexpr float kSmallestZoom = 0.125f;
/// The clear border around the pixels of a raster, which smooths its edges when it is turned.
constexpr int kBorder = 1;
/// Both borders together, across and down.
constexpr Vec2 kBorders{2 * kBorder, 2 * kBorder};

struct SpriteCache : Object {
    std::map<std::string, Sprite, std::less<>> sprites;
};

std::optional<std::filesystem::path> FindArt(std::string_view name) {
    const auto vector = Resources::Find(fmt::format("art/{}.svg", name));
    return vector ? vector : Resources::Find(fmt::format("art/{}.png", name));
}

/// The next value up on a scale with so many steps to a doubling.
float StepUp(float value, float stepsPerOctave) {
    return std::exp2(std::ceil(std::log2(value) * stepsPerOctave - 0.05f) / stepsPerOctave);
}

/// Smoothing copes with shrinking to half, so an animated size needs only a few rasters.
Vec2 RasterSize(Vec2 restingPixels, float zoom, const Artwork& artwork) {
    const float longest = std::max({restingPixels.x, restingPixels.y, 1.0f});
    const float base = longest > kLongestExactRaster ? StepUp(longest, 4) / longest : 1;
    const float wanted = std::max(zoom / base, kSmallestZoom);
    Vec2 size = restingPixels * std::min(base * StepUp(wanted, wanted > 1 ? 2 : 1), kLongestRaster / longest);
    if (!artwork.IsScalable()) size = {std::min(size.x, artwork.Size().x), std::min(size.y, artwork.Size().y)};
    return {std::max(std::round(size.x), 1.0f), std::max(std::round(size.y), 1.0f)};
}

}  // namespace

struct Sprite::Source {
    std::shared_ptr<const Artwork> artwork;
    std::string name;
    struct Kept {
        std::shared_ptr<const TextureSource> texture;
        /// The last scene that drew or prepared it.
        int scene = 0;

        Vec2 Size() const { return texture->Size(); }
    };

    std::vector<Kept> rasters;  // most recently used first
    /// Pixels being made on another thread, border and all. That thread has the artwork to itself until they are taken.
    std::future<Picture> pending;
    Vec2 pendingSize;

    /// Pixels of that size are being made and are not ready yet.
    bool IsMaking(Vec2 size) const {
        return pending.valid() && pendingSize == size &&
               pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

    /// Waits for the pixels being made, and hands them over if they have that size.
    std::optional<Picture> TakePending(Vec2 size) {
        if (!pending.valid()) return std::nullopt;
        Picture picture = pending.get();
        if (pendingSize != size) return std::nullopt;
        return picture;
    }
};

Rect Sprite::Raster::Around(Rect rect) const {
    const Vec2 size{rect.width / Uv.width, rect.height / Uv.height};
    return Rect::Between(rect.Center() - size / 2, rect.Center() + size / 2);
}

Sprite::Sprite(Picture picture, std::string name) : Sprite(Artwork::FromPicture(std::move(picture)), std::move(name)) {}

Sprite::Sprite(std::unique_ptr<Artwork> artwork, std::string name) {
    if (artwork) _source = std::make_shared<Source>(Source{std::move(artwork), std::move(name)});
}

template <class Load>
Sprite Sprite::Cached(std::string_view kind, std::string_view name, Load load) {
    if (!App().Find<SpriteCache>()) {
        // Each scene has pictures of its own, so those that a new one has not taken up are let go.
        SpriteCache& cache = App().State<SpriteCache>();
        App().SceneLoaded.Subscribe(cache, [&cache] {
            std::erase_if(cache.sprites, [](const auto& entry) { return entry.second._source.use_count() == 1; });
        });
    }
    const auto [entry, isNew] = App().State<SpriteCache>().sprites.try_emplace(fmt::format("{}/{}", kind, name));
    if (isNew) entry->second = Sprite(load(), entry->first.substr(entry->first.rfind('/') + 1));
    return entry->second;
}

Sprite Sprite::Art(std::string_view name) {
    return Cached("art", name, [name] {
        const auto file = FindArt(name);
        auto artwork = file ? Artwork::FromFile(*file, App().Find<DrawingCache>()) : nullptr;
        if (!artwork) log::Warning("There is no picture \"{}\"", name);
        return artwork;
    });
}

bool Sprite::HasArt(std::string_view name) {
    return FindArt(name).has_value();
}

Sprite Sprite::Icon(std::string_view name) {
    return Cached("icon", name, [name] {
        auto artwork = Artwork::Icon(std::string(name));
        if (!artwork) log::Warning("There is no icon \"{}\"", name);
        return artwork;
    });
}

Sprite Sprite::Flag(std::string_view code) {
    return Cached("flag", code, [code] { return Artwork::Flag(std::string(code)); });
}

std::vector<std::string> Sprite::FlagCodes() {
    return Artwork::FlagCodes();
}

void Sprite::LetGoOfUndrawn() {
    const auto* cache = App().Find<SpriteCache>();
    if (!cache) return;
    for (const auto& [key, sprite] : cache->sprites) {
        if (!sprite._source) continue;
        // A scene draws its pictures at sizes of its own, and prepares those it shows later as it is built, so the
        // sizes that only earlier scenes drew are let go.
        auto& rasters = sprite._source->rasters;
        std::erase_if(rasters, [](const Source::Kept& kept) { return kept.scene != App().SceneNumber(); });
        // Pixels being made elsewhere have the artwork to themselves.
        if (!sprite._source->pending.valid()) sprite._source->artwork->LetGoOfParsedForm();
    }
}

std::string Sprite::Name() const {
    return _source ? _source->name : std::string();
}

Vec2 Sprite::Size() const {
    return _source ? _source->artwork->Size() : Vec2{};
}

Picture Sprite::ToPicture() const {
    if (!_source) return {};
    _source->TakePending({});
    return _source->artwork->Render(static_cast<int>(Size().x), static_cast<int>(Size().y));
}

void Sprite::Preload(Vec2 size, float scale) const {
    if (const auto* display = App().Find<Display>()) Rasterize(size * display->PixelsPerWorldUnit(), scale);
}

void Sprite::PreloadOnDisk(Vec2 size, float scale) const {
    if (const auto* display = App().Find<Display>()) PrepareOnDisk(size * display->PixelsPerWorldUnit(), scale);
}

void Sprite::PreloadInBackground(Vec2 size, float scale) const {
    if (const auto* display = App().Find<Display>()) PrepareInBackground(size * display->PixelsPerWorldUnit(), scale);
}

void Sprite::LetGoOfSharperThan(Vec2 restingPixels, float zoom) const {
    if (!_source) return;
    const Vec2 kept = RasterSize(restingPixels, zoom, *_source->artwork) + kBorders;
    std::erase_if(_source->rasters, [kept](const Source::Kept& raster) { return raster.Size().x > kept.x; });
    // Pixels made for a close-up that never came are dropped once they are done.
    if (_source->pending.valid() && _source->pendingSize.x + kBorders.x > kept.x &&
        _source->pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        _source->pending = {};
    }
}

void Sprite::PrepareInBackground(Vec2 restingPixels, float zoom) const {
    if (!_source || _source->pending.valid()) return;
    const Vec2 size = RasterSize(restingPixels, zoom, *_source->artwork);
    if (std::ranges::find(_source->rasters, size + kBorders, &Source::Kept::Size) != _source->rasters.end()) return;
    _source->pendingSize = size;
    _source->pending = std::async(std::launch::async, [artwork = _source->artwork, size] {
        return artwork->Render(static_cast<int>(size.x), static_cast<int>(size.y), kBorder);
    });
}

void Sprite::PrepareOnDisk(Vec2 restingPixels, float zoom) const {
    if (!_source) return;
    const Raster raster = Rasterize(restingPixels, zoom);
    if (raster.Texture && _source->artwork->KeepsWhatItDraws()) raster.Texture->LetGo();
}

Sprite::Raster Sprite::Rasterize(Vec2 restingPixels, float zoom) const {
    if (!_source) return {};
    const Vec2 size = RasterSize(restingPixels, zoom, *_source->artwork);
    const Vec2 padded = size + kBorders;

    auto& rasters = _source->rasters;
    auto raster = std::ranges::find(rasters, padded, &Source::Kept::Size);
    if (raster == rasters.end()) {
        // The screen goes on with the nearest size there is, or without the picture, and looks again at the next
        // frame.
        if (_source->IsMaking(size)) {
            App().Invalidate();
            return Nearest(padded);
        }
        if (rasters.size() == kMostRasters) rasters.pop_back();
        const auto make = [artwork = _source->artwork, width = static_cast<int>(size.x),
                           height = static_cast<int>(size.y)] { return artwork->Render(width, height, kBorder); };
        std::optional<Picture> prepared = _source->TakePending(size);
        Picture picture = prepared ? std::move(*prepared) : make();
        raster = rasters.insert(rasters.end(), {std::make_shared<const TextureSource>(std::move(picture), make)});
    }
    raster->scene = App().SceneNumber();
    std::rotate(rasters.begin(), raster, raster + 1);
    return Framed(rasters.front().texture);
}

Sprite::Raster Sprite::Nearest(Vec2 padded) const {
    const auto& rasters = _source->rasters;
    const auto nearest = std::ranges::min_element(
        rasters, {}, [padded](const Source::Kept& raster) { return std::abs(raster.Size().x - padded.x); });
    return nearest == rasters.end() ? Raster{} : Framed(nearest->texture);
}

Sprite::Raster Sprite::Framed(std::shared_ptr<const TextureSource> texture) {
    const Vec2 padded = texture->Size();
    const Vec2 size = padded - kBorders;
    return {std::move(texture), {kBorder / padded.x, kBorder / padded.y, size.x / padded.x, size.y / padded.y}};
}

}  // namespace tavik
