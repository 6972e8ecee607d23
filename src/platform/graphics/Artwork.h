#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Picture.h"

namespace tavik {

class DrawingCache;

/// Anything that can be turned into pixels at any size. The makers return null when there is no such thing.
class Artwork {
public:
    /// An SVG, PNG or JPEG file that came with the game. A drawing keeps what it draws in the cache, if one is given.
    static std::unique_ptr<Artwork> FromFile(const std::filesystem::path& file, const DrawingCache* cache = nullptr);
    static std::unique_ptr<Artwork> FromPicture(Picture picture);
    /// A Material icon, in white.
    static std::unique_ptr<Artwork> Icon(const std::string& name);
    /// By the country's three-letter code.
    static std::unique_ptr<Artwork> Flag(const std::string& code);
    static std::vector<std::string> FlagCodes();

    virtual ~Artwork() = default;

    /// Its natural size.
    virtual Vec2 Size() const = 0;
    /// Whether it gains from being drawn larger than its natural size.
    virtual bool IsScalable() const { return true; }
    /// Drawn at `width` x `height`, inside a clear margin so many pixels wide on each side: the drawing lands on the
    /// same pixels as alone, with no copy.
    virtual Picture Render(int width, int height, int margin = 0) const = 0;
    /// Lets go of what it holds to be drawn quickly and can read again from its file.
    virtual void LetGoOfParsedForm() const {}
    /// Whether what it drew at that size is kept on disk, where drawing it again reads it back quickly.
    virtual bool HasKept(int /*width*/, int /*height*/, int /*margin*/) const { return false; }
};

}  // namespace tavik
