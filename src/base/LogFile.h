#pragma once

#include <filesystem>
#include <string>

namespace tavik::log {

/// While one is open, every line of the log goes into its file, begun afresh, and standard error shows only warnings
/// and errors.
class File {
public:
    explicit File(const std::filesystem::path& path);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    /// Why the file could not be written, in which case standard error still shows every line; empty when it can.
    const std::string& Problem() const { return _problem; }

private:
    bool _isOpen = false;
    std::string _problem;
};

}  // namespace tavik::log
