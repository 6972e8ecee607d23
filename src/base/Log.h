#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

/// The platform log: one line per call, on standard error. Secrets never go here.
namespace tavik::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Ends the process over a programming error. Never for bad input.
[[noreturn]] void Fatal(std::string_view reason);

/// While one exists, lines are collected in it (and in any older one) instead of being printed.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// Every line so far, each ending in a line break.
    std::string Text() const;
    bool Contains(std::string_view text) const { return Text().find(text) != std::string::npos; }

private:
    friend void Write(Level, std::string_view);
    std::string _text;
};

}  // namespace tavik::log
