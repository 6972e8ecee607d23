#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/storage/Descriptor.h"

namespace tavik {

/// Lets one game at a time use a data folder. A game that comes later hands its link to that one through a pipe.
class FolderLock {
public:
    enum class Status { Held, HeldByAnother, Unusable };

    /// Makes the folder if need be. The lock ends with this object or with the process, however that ends.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Status State() const { return _status; }
    /// Why the folder is `Unusable`.
    const std::string& Problem() const { return _problem; }

    bool HandOver(std::string_view link) const;
    /// The links handed over since the last call. A link that comes wakes the main loop.
    std::vector<std::string> TakeLinks();

private:
    /// Reads the pipe as links come, on a thread of its own, so that the main loop may rest meanwhile.
    void Listen();

    Descriptor _pipe;
    Descriptor _lock;
    Status _status = Status::Unusable;
    std::string _problem;
    Descriptor _stop;   // tells the listener to end
    std::mutex _mutex;  // guards the pipe's reading and what follows
    std::string _received;
    std::thread _listener;
};

}  // namespace tavik
