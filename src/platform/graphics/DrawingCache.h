#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/Picture.h"

namespace tavik {

/// Drawings once drawn, kept as pixels in a folder of their own, so that a later start shows them without drawing
/// them again. Each file holds one drawing at one size; the least recently used go when the folder grows past its
/// bound. Any number of threads may use it at once.
class DrawingCache {
public:
    /// The start, the menu, the store and a table keep 18 MiB at 1334x750 and 142 MiB at 3840x2160, where a felt alone
    /// takes 39, so this holds them and what other screens and a second window size add.
    static constexpr std::uintmax_t kMostBytes = 256 << 20;

    explicit DrawingCache(std::filesystem::path folder, std::uintmax_t mostBytes = kMostBytes)
        : _folder(std::move(folder)), _mostBytes(mostBytes) {}

    /// What tells the drawing in `file`, as the file is now, drawn at that size within that margin, from any other.
    /// None when the file cannot be read.
    static std::optional<std::string> KeyOf(const std::filesystem::path& file, int width, int height, int margin);

    /// Fills `picture` with the pixels kept under `key`, if they are there and whole and of its size. A damaged file
    /// is removed.
    bool Fill(std::string_view key, Picture& picture) const;
    /// Whether pixels are kept under `key`, by their file's header; the pixels themselves are not read.
    bool Holds(std::string_view key) const;
    /// Keeps the pixels under `key`, then lets go of the least recently used files beyond the bound.
    void Keep(std::string_view key, const Picture& picture) const;

private:
    std::filesystem::path FileOf(std::string_view key) const;
    void KeepWithinBound(const std::filesystem::path& newest) const;

    std::filesystem::path _folder;
    std::uintmax_t _mostBytes;
};

}  // namespace tavik
