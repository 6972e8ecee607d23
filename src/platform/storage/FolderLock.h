#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Descriptor.h"

namespace tavik {

/// Lets one game at a time use a data folder. A game that comes later hands its link to that one through a pipe.
class FolderLock {
public:
    enum class Status { Held, HeldByAnother, Unusable };

    /// Makes the folder if need be. The lock ends with this object or with the process, however that ends.
    explicit FolderLock(const std::filesystem::path& folder);

    Status State() const { return _status; }
    /// Why the folder is `Unusable`.
    const std::string& Problem() const { return _problem; }

    bool HandOver(std::string_view link) const;
    /// The links handed over since the last call.
    std::vector<std::string> TakeLinks();

private:
    Descriptor _pipe;
    Descriptor _lock;
    Status _status = Status::Unusable;
    std::string _problem;
};

}  // namespace tavik
