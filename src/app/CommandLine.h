#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/Json.h"

namespace tavik {

/// What the `tavik` program was asked to do.
struct CommandLine {
    static const std::string_view kUsage;

    /// One line that says what is wrong with the arguments; empty when nothing is.
    std::string Error;
    bool Help = false;
    bool Version = false;
    /// What the settings file holds.
    Json Settings;
    std::optional<std::filesystem::path> DataDir;
    std::optional<Vec2> Size;
    std::string Link;

    /// Without the program's own name.
    static CommandLine Parse(std::span<const std::string_view> arguments);
};

/// "1334x750"
std::optional<Vec2> ParseScreenSize(std::string_view text);

}  // namespace tavik
