/*
 * Sends each line to every live capture and to the log file, if one is open. Standard error gets
 * it only when nothing captures, and with a file open only warnings and errors show there. One
 * mutex guards the capture list, the captured texts and the file handle.
 */
#include "base/Log.h"
#include "base/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

namespace tavik::log {
namespace {

std::mutex mutex;  // the network threads log too
std::vector<Capture*> captures;
std::FILE* file = nullptr;  // of the open `File`

std::string_view Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

void Print(std::string_view text, std::FILE* to = stderr) {
    std::fwrite(text.data(), 1, text.size(), to);
    // What a crash cuts off is what would explain it.
    if (to != stderr) std::fflush(to);
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Formatted before the lock, to hold it briefly.
    const std::string text = fmt::format("{}{}\n", Prefix(level), line);
    const std::scoped_lock lock(mutex);
    for (Capture* capture : captures) capture->_text += text;
    if (file) Print(text, file);
    if (captures.empty() && (!file || level != Level::Info)) Print(text);
}

// Takes no lock, so a thread that already holds the mutex can't deadlock here. Captures are
// bypassed: the reason is printed even while one exists.
void Fatal(std::string_view reason) {
    const std::string text = fmt::format("fatal: {}\n", reason);
    if (file) Print(text, file);
    Print(text);
    std::abort();
}

File::File(const std::filesystem::path& path) {
    const std::scoped_lock lock(mutex);
    if (file) {
        _problem = "another log file is open";
        return;
    }
    std::error_code error;
    // This error is not kept; if the folder is unusable, fopen fails and its errno becomes the
    // problem.
    std::filesystem::create_directories(path.parent_path(), error);
    // Mode "w" empties an existing file.
    file = std::fopen(path.c_str(), "w");
    _isOpen = file != nullptr;
    if (!_isOpen) _problem = std::error_code(errno, std::generic_category()).message();
}

File::~File() {
    const std::scoped_lock lock(mutex);
    // A `File` that failed to open must not close the one another object owns.
    if (!_isOpen) return;
    std::fclose(file);
    file = nullptr;
}

Capture::Capture() {
    const std::scoped_lock lock(mutex);
    // Registers the object's address, which must stay the same until the destructor removes it.
    captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    std::erase(captures, this);
}

std::string Capture::Text() const {
    const std::scoped_lock lock(mutex);
    // Copied under the lock, as other threads may be appending.
    return _text;
}

}  // namespace tavik::log
