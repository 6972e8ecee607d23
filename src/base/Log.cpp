#include "base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace tavik::log {
namespace {

std::mutex mutex;  // the network threads log too
std::vector<Capture*> captures;

std::string_view Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::string text = fmt::format("{}{}\n", Prefix(level), line);
    const std::scoped_lock lock(mutex);
    for (Capture* capture : captures) capture->_text += text;
    if (captures.empty()) Print(text);
}

void Fatal(std::string_view reason) {
    Print(fmt::format("fatal: {}\n", reason));
    std::abort();
}

Capture::Capture() {
    const std::scoped_lock lock(mutex);
    captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    std::erase(captures, this);
}

std::string Capture::Text() const {
    const std::scoped_lock lock(mutex);
    return _text;
}

}  // namespace tavik::log
