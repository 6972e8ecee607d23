#include "engine/draw/Sprite.h"

#include <algorithm>
#include <future>
#include <limits>
#include <map>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "platform/Resources.h"
#include "platform/graphics/Artwork.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/DrawingCache.h"

namespace tavik {
namespace {

constexpr std::size_t kMostRasters = 6;
constexpr float kLongestRaster = 4094;
/// Up to this many pixels a raster always has exactly the size asked for. A larger one has it too, but while its
/// size keeps changing, as when the window is resized, it comes in steps that sizes close together share.
constexpr float kLongestExactRaster = 160;
/// Real seconds for which a picture's size must hold still before it is drawn exactly again.
constexpr double kSettlingSeconds = 0.3;
/// The sizes asked for that a picture remembers.
constexpr std::size_t kMostSizesAsked = 8;
constexpr float kSmallestZoom = 0.125f;
/// The clear border around the pixels of a raster, which smooths its edges when it is turned.
constexpr int kBorder = 1;
/// Both borders together, across and down.
constexpr Vec2 kBorders{2 * kBorder, 2 * kBorder};

struct SpriteCache : Object {
    std::map<std::string, Sprite, std::less<>> sprites;
    /// The real time at which a picture drawn in steps has held still long enough to be drawn again exactly.
    double settlesAt = std::numeric_limits<double>::infinity();
    /// The real time of the latest drawing of any picture, which is that of the last frame.
    double lastDrawn = -std::numeric_limits<double>::infinity();
    bool followsScenes = false;
};

/// The cache, which draws the screen again once a picture that was drawn in steps has held still.
SpriteCache& Cache() {
    if (auto* cache = App().Find<SpriteCache>()) return *cache;
    SpriteCache& cache = App().State<SpriteCache>();
    App().Polling.Subscribe(cache, [&cache] {
        const double now = App().Time().RealTime();
        if (now < cache.settlesAt) return App().WakeWithin(cache.settlesAt - now);
        cache.settlesAt = std::numeric_limits<double>::infinity();
        App().Invalidate();
    });
    return cache;
}

std::optional<std::filesystem::path> FindArt(std::string_view name) {
    const auto vector = Resources::Find(fmt::format("art/{}.svg", name));
    return vector ? vector : Resources::Find(fmt::format("art/{}.png", name));
}

/// The next value up on a scale with so many steps to a doubling.
float StepUp(float value, float stepsPerOctave) {
    return std::exp2(std::ceil(std::log2(value) * stepsPerOctave - 0.05f) / stepsPerOctave);
}

/// To the pixel, so that sizes worked out in two ways are one.
Vec2 Whole(Vec2 pixels) {
    return {std::round(pixels.x), std::round(pixels.y)};
}

/// Smoothing copes with shrinking to half, so an animated size needs only a few rasters. A large one that is not
/// `exact` starts from the next step up of the resting size, which the sizes near it share.
Vec2 RasterSize(Vec2 restingPixels, float zoom, const Artwork& artwork, bool exact) {
    const float longest = std::max({restingPixels.x, restingPixels.y, 1.0f});
    const float base = !exact && longest > kLongestExactRaster ? StepUp(longest, 4) / longest : 1;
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
        /// Made in steps while the size changed, to be let go once an exact one is made.
        bool stepped = false;
        /// The resting size, to the pixel, that it was made for, and the screen's size then.
        Vec2 resting, screen;
        /// The real time at which it was last drawn; never, for pixels prepared for a showing to come.
        double drawn = -std::numeric_limits<double>::infinity();

        Vec2 Size() const { return texture->Size(); }
    };
    /// A resting size that the picture has been asked for.
    struct Asked {
        Vec2 resting;
        /// The real times it was first and last asked for.
        double since = 0, last = 0;
        bool stepped = false;
    };

    std::vector<Kept> rasters;  // most recently used first
    std::vector<Asked> asked;   // most recently first asked first
    /// A size has been drawn in steps since the last let go of passed sizes.
    bool changed = false;
    /// Pixels being made on another thread, border and all.
    std::future<Picture> pending;
    Vec2 pendingSize, pendingResting;
    /// Shown only now and then, so kept at rest only while the last frame draws it.
    bool onlyWhileDrawn = false;

    /// Pixels of that size are being made and are not ready yet.
    bool IsMaking(Vec2 size) const {
        return pending.valid() && pendingSize == size &&
               pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

    /// Whether a raster for that resting size comes in steps, without remembering the asking.
    bool IsStepped(Vec2 resting) const {
        const auto known = std::ranges::find(asked, Whole(resting), &Asked::resting);
        return known != asked.end() && known->stepped;
    }

    /// The size, border aside, of a raster kept for another resting size that serves this one as well as its step up
    /// would: no smaller than the resting size and no larger than the step.
    std::optional<Vec2> Serving(Vec2 restingPixels) const {
        const Vec2 exact = RasterSize(restingPixels, 1, *artwork, true);
        const Vec2 step = RasterSize(restingPixels, 1, *artwork, false);
        std::optional<Vec2> best;
        for (const Kept& kept : rasters) {
            const Vec2 size = kept.Size() - kBorders;
            if (size.x >= exact.x && size.y >= exact.y && size.x <= step.x && size.y <= step.y &&
                (!best || size.x < best->x)) {
                best = size;
            }
        }
        return best;
    }

    /// Remembers the asking for a resting size, and tells whether its raster comes in steps: a large size first asked
    /// for soon after another, or that a raster kept for another serves, does until no new size has come for
    /// `kSettlingSeconds`. Gives whether it has just settled.
    std::pair<bool, bool> Ask(Vec2 restingPixels, float zoom) {
        const double now = App().Time().RealTime();
        const Vec2 resting = Whole(restingPixels);
        auto known = std::ranges::find(asked, resting, &Asked::resting);
        if (known == asked.end()) {
            const bool changing =
                std::max(resting.x, resting.y) > kLongestExactRaster && !asked.empty() &&
                (now - asked.front().since < kSettlingSeconds || (zoom == 1 && Serving(restingPixels)));
            if (asked.size() == kMostSizesAsked) asked.erase(std::ranges::min_element(asked, {}, &Asked::last));
            asked.insert(asked.begin(), {resting, now, now, changing});
            known = asked.begin();
        }
        known->last = now;
        if (known->stepped && now - asked.front().since >= kSettlingSeconds) {
            known->stepped = false;
            return {false, true};
        }
        if (known->stepped) {
            changed = true;
            SpriteCache& cache = Cache();
            cache.settlesAt = std::min(cache.settlesAt, asked.front().since + kSettlingSeconds);
            App().WakeWithin(cache.settlesAt - now);
        }
        return {known->stepped, false};
    }

    /// The size, border aside, of the raster for a resting size and zoom: exactly the resting size for a picture
    /// drawn at it that holds still, unless the one that a changing zoom made for it serves; otherwise the steps, or
    /// a raster kept that serves as well.
    Vec2 SizeFor(Vec2 restingPixels, float zoom, bool stepped, bool settled) const {
        const Vec2 shared = RasterSize(restingPixels, zoom, *artwork, false);
        if (zoom != 1) return shared;
        if (stepped) return Serving(restingPixels).value_or(shared);
        const bool sharedIsKept = std::ranges::any_of(
            rasters, [padded = shared + kBorders](const Kept& kept) { return !kept.stepped && kept.Size() == padded; });
        return sharedIsKept && !settled ? shared : RasterSize(restingPixels, zoom, *artwork, true);
    }

    /// Once the size has settled, lets go of the steps, and of the sizes made for another size of the screen that
    /// nothing has been drawn at since.
    void LetGoOfPassedSizes() {
        const double settledSince = asked.front().since;
        const Vec2 screen = Screen::Current().Size();
        std::erase_if(rasters, [this, settledSince, screen](const Kept& kept) {
            const auto known = std::ranges::find(asked, kept.resting, &Asked::resting);
            return kept.stepped || (kept.screen != screen && (known == asked.end() || known->last < settledSince));
        });
    }

    /// Makes the pixels of that size, border aside, again.
    std::function<Picture()> Maker(Vec2 size) const {
        return [artwork = artwork, width = static_cast<int>(size.x), height = static_cast<int>(size.y)] {
            return artwork->Render(width, height, kBorder);
        };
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
    SpriteCache& cache = Cache();
    if (!std::exchange(cache.followsScenes, true)) {
        // Each scene has pictures of its own, so those that a new one has not taken up are let go.
        App().SceneLoaded.Subscribe(cache, [&cache] {
            std::erase_if(cache.sprites, [](const auto& entry) { return entry.second._source.use_count() == 1; });
        });
    }
    const auto [entry, isNew] = cache.sprites.try_emplace(fmt::format("{}/{}", kind, name));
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
        // One shown now and then keeps only what is on screen, and what was prepared for its next showing. Only
        // pixels kept on disk go, which are read back quickly enough to be prepared again in time.
        if (sprite._source->onlyWhileDrawn) {
            std::erase_if(rasters,
                          [last = cache->lastDrawn, &artwork = *sprite._source->artwork](const Source::Kept& kept) {
                              const Vec2 size = kept.Size() - kBorders;
                              return kept.drawn != -std::numeric_limits<double>::infinity() && kept.drawn < last &&
                                     artwork.HasKept(static_cast<int>(size.x), static_cast<int>(size.y), kBorder);
                          });
        }
        // A drawing being made elsewhere is still reading its parsed form.
        if (!sprite._source->pending.valid()) sprite._source->artwork->LetGoOfParsedForm();
    }
}

std::vector<std::shared_ptr<const TextureSource>> Sprite::TakePrepared() {
    std::vector<std::shared_ptr<const TextureSource>> taken;
    const auto* cache = App().Find<SpriteCache>();
    if (!cache) return taken;
    for (const auto& [key, sprite] : cache->sprites) {
        Source* source = sprite._source.get();
        if (!source || !source->onlyWhileDrawn || !source->pending.valid() ||
            source->pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            continue;
        }
        const Vec2 size = source->pendingSize;
        Picture picture = source->pending.get();
        if (std::ranges::find(source->rasters, size + kBorders, &Source::Kept::Size) != source->rasters.end()) continue;
        if (source->rasters.size() == kMostRasters) source->rasters.pop_back();
        source->rasters.insert(source->rasters.begin(),
                               {std::make_shared<const TextureSource>(std::move(picture), source->Maker(size)),
                                App().SceneNumber(), false, Whole(source->pendingResting), Screen::Current().Size()});
        taken.push_back(source->rasters.front().texture);
    }
    return taken;
}

void Sprite::LetGoWhileUndrawn(bool letGo) const {
    if (_source) _source->onlyWhileDrawn = letGo;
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
    const Vec2 kept = _source->SizeFor(restingPixels, zoom, _source->IsStepped(restingPixels), false) + kBorders;
    std::erase_if(_source->rasters, [kept](const Source::Kept& raster) { return raster.Size().x > kept.x; });
    // Pixels made for a close-up that never came are dropped once they are done.
    if (_source->pending.valid() && _source->pendingSize.x + kBorders.x > kept.x &&
        _source->pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        _source->pending = {};
    }
}

void Sprite::PrepareInBackground(Vec2 restingPixels, float zoom) const {
    Prepare(restingPixels, zoom, false);
}

void Sprite::ReadBackInBackground(Vec2 restingPixels, float zoom) const {
    Prepare(restingPixels, zoom, true);
}

void Sprite::Prepare(Vec2 restingPixels, float zoom, bool onlyFromDisk) const {
    if (!_source || _source->pending.valid()) return;
    const auto [stepped, settled] = _source->Ask(restingPixels, zoom);
    const Vec2 size = _source->SizeFor(restingPixels, zoom, stepped, settled);
    if (std::ranges::find(_source->rasters, size + kBorders, &Source::Kept::Size) != _source->rasters.end()) return;
    if (onlyFromDisk && !_source->artwork->HasKept(static_cast<int>(size.x), static_cast<int>(size.y), kBorder)) return;
    StartMaking(size, restingPixels);
}

void Sprite::StartMaking(Vec2 size, Vec2 restingPixels) const {
    _source->pendingSize = size;
    _source->pendingResting = restingPixels;
    _source->pending = std::async(std::launch::async, [artwork = _source->artwork, size] {
        return artwork->Render(static_cast<int>(size.x), static_cast<int>(size.y), kBorder);
    });
}

void Sprite::PrepareOnDisk(Vec2 restingPixels, float zoom) const {
    if (!_source) return;
    const Raster raster = Rasterize(restingPixels, zoom);
    // Rasterizing puts the size made or found first; a stand-in shown while another size is made stays as it is.
    if (!raster.Texture || raster.Texture != _source->rasters.front().texture) return;
    // Only pixels that could be kept are let go: a folder that cannot be written keeps them in memory.
    const Vec2 size = raster.Texture->Size() - kBorders;
    if (_source->artwork->HasKept(static_cast<int>(size.x), static_cast<int>(size.y), kBorder)) raster.Texture->LetGo();
}

Sprite::Raster Sprite::Rasterize(Vec2 restingPixels, float zoom) const {
    if (!_source) return {};
    Cache().lastDrawn = App().Time().RealTime();
    const auto [stepped, settled] = _source->Ask(restingPixels, zoom);
    const Vec2 size = _source->SizeFor(restingPixels, zoom, stepped, settled);
    const Vec2 padded = size + kBorders;

    auto& rasters = _source->rasters;
    auto raster = std::ranges::find(rasters, padded, &Source::Kept::Size);
    if (raster == rasters.end()) {
        // A size that has settled is made on another thread, as the steps it was drawn in still serve.
        if (settled && !rasters.empty() && !_source->pending.valid()) StartMaking(size, restingPixels);
        // The screen goes on with the nearest size there is, or without the picture, and looks again at the next
        // frame.
        if (_source->IsMaking(size)) {
            App().Invalidate();
            return Nearest(padded);
        }
        // Pixels of another size being made are not waited for while something can be shown.
        if (_source->pending.valid() && !rasters.empty() &&
            _source->pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            App().Invalidate();
            return Nearest(padded);
        }
        if (rasters.size() == kMostRasters) rasters.pop_back();
        const auto make = _source->Maker(size);
        std::optional<Picture> prepared = _source->TakePending(size);
        Picture picture = prepared ? std::move(*prepared) : make();
        // A size that settles ends a change, as of the window's size, after which what nothing drew went by.
        if (!stepped && std::exchange(_source->changed, false)) _source->LetGoOfPassedSizes();
        raster = rasters.insert(rasters.end(), {std::make_shared<const TextureSource>(std::move(picture), make), 0,
                                                stepped && zoom == 1, Whole(restingPixels), Screen::Current().Size()});
    } else if (!stepped) {
        raster->stepped = false;  // the size it serves holds still now
    }
    raster->scene = App().SceneNumber();
    raster->drawn = Cache().lastDrawn;
    std::rotate(rasters.begin(), raster, raster + 1);
    return Framed(rasters.front().texture);
}

Sprite::Raster Sprite::Nearest(Vec2 padded) const {
    auto& rasters = _source->rasters;
    const auto nearest = std::ranges::min_element(
        rasters, {}, [padded](const Source::Kept& raster) { return std::abs(raster.Size().x - padded.x); });
    if (nearest == rasters.end()) return {};
    nearest->drawn = Cache().lastDrawn;
    return Framed(nearest->texture);
}

Sprite::Raster Sprite::Framed(std::shared_ptr<const TextureSource> texture) {
    const Vec2 padded = texture->Size();
    const Vec2 size = padded - kBorders;
    return {std::move(texture), {kBorder / padded.x, kBorder / padded.y, size.x / padded.x, size.y / padded.y}};
}

}  // namespace tavik
