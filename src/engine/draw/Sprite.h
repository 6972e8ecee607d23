#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace tavik {

class Artwork;
class Picture;
class TextureSource;

/// A handle on a picture that can be drawn sharply at any size, or on none. Its pixels are made on first use.
class Sprite {
public:
    /// Pixels of a sprite, inside a clear border one pixel wide that smooths its edges when it is turned.
    struct Raster {
        std::shared_ptr<const TextureSource> Texture;
        /// The sprite within the texture, as fractions.
        Rect Uv;

        /// Where the whole texture goes for the sprite to fill `rect`.
        Rect Around(Rect rect) const;
    };

    Sprite() = default;
    /// A pixel is a unit.
    explicit Sprite(Picture picture, std::string name = {});

    /// The packaged "art/<name>.svg" or ".png". One that is missing is reported once.
    static Sprite Art(std::string_view name);
    static bool HasArt(std::string_view name);
    /// A Material icon: white, 24 units square.
    static Sprite Icon(std::string_view name);
    /// By three-letter country code; none for an unknown one.
    static Sprite Flag(std::string_view code);
    static std::vector<std::string> FlagCodes();

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Lets the packaged pictures go of the parsed drawings that they keep for a first drawing that has not come yet,
    /// which read them again when it comes, and of the sizes that only earlier scenes drew.
    static void LetGoOfUndrawn();
    /// Takes up as rasters the pixels that pictures shown only now and then have had prepared on other threads, once
    /// they are ready, for the window to upload while nothing moves, ahead of their first drawing.
    static std::vector<std::shared_ptr<const TextureSource>> TakePrepared();

    /// The last part of its path, its icon's name or its country code.
    std::string Name() const;
    Vec2 Size() const;
    /// At its natural size.
    Picture ToPicture() const;

    /// Makes the pixels for a node of this size and scale in the world now, so that the first drawing does not stall.
    /// Does nothing without a window.
    void Preload(Vec2 size, float scale = 1) const;
    /// As `Preload`, for pixels that may wait long for their first drawing, through `PrepareOnDisk`.
    void PreloadOnDisk(Vec2 size, float scale = 1) const;
    /// As `Preload`, on another thread, for a size that is drawn only now and then. Until the pixels are ready the
    /// sprite is drawn from the nearest size it has.
    void PreloadInBackground(Vec2 size, float scale = 1) const;
    /// Lets go of the pixels made for anything larger than `Rasterize(restingPixels, zoom)` wants, once a close-up
    /// is over.
    void LetGoOfSharperThan(Vec2 restingPixels, float zoom) const;
    /// Starts making the pixels that `Rasterize(restingPixels, zoom)` will want, on another thread, for a large
    /// picture that is needed before there is a window to measure. Until they are ready, that size is drawn from the
    /// nearest raster made before, or not at all.
    void PrepareInBackground(Vec2 restingPixels, float zoom = 1) const;
    /// As `PrepareInBackground`, for pixels let go of while they were not drawn: only those that the drawing keeps on
    /// disk are read back. Others are made at their first drawing, as pixels that were never let go of would be.
    void ReadBackInBackground(Vec2 restingPixels, float zoom = 1) const;
    /// Makes the pixels that `Rasterize(restingPixels, zoom)` will want now. Where the drawing keeps what it draws on
    /// disk, they wait there rather than in memory, and are read back, which is quick, when they are first drawn.
    void PrepareOnDisk(Vec2 restingPixels, float zoom = 1) const;
    /// For a large picture that is shown only now and then: at rest it lets go of the pixels that the last frame did
    /// not draw and that its drawing keeps on disk, as it lets go of those of earlier scenes. Pixels prepared for a
    /// showing to come wait for it, so `PrepareInBackground` has them read back before it is next shown; without that
    /// its next drawing reads them.
    /// False keeps them again, for a scene that now shows it often.
    void LetGoWhileUndrawn(bool letGo = true) const;
    /// Pixels for a sprite that covers `restingPixels` when it is not scaled, and is scaled by `zoom` now. Without a
    /// texture while those pixels are still being made elsewhere.
    Raster Rasterize(Vec2 restingPixels, float zoom) const;

private:
    struct Source;
    Sprite(std::unique_ptr<Artwork> artwork, std::string name);
    /// The raster made before that is nearest in size to a padded one, while that one is being made.
    Raster Nearest(Vec2 padded) const;
    /// Starts making pixels of that size, border aside, on another thread.
    void StartMaking(Vec2 size, Vec2 restingPixels) const;
    void Prepare(Vec2 restingPixels, float zoom, bool onlyFromDisk) const;
    /// A raster of the whole texture but its clear border.
    static Raster Framed(std::shared_ptr<const TextureSource> texture);
    template <class Load>
    static Sprite Cached(std::string_view kind, std::string_view name, Load load);

    std::shared_ptr<Source> _source;
};

}  // namespace tavik
