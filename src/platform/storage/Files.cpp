/*
 * Reads whole files and replaces them by way of a draft beside the target, so that the path itself
 * holds either the old contents or the complete new ones. ReplaceFile and ReplaceCachedFile both
 * go through Replace and differ in whether the draft is forced to disk first. Failures come back
 * as false or as nothing.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "base/Log.h"
#include "platform/storage/Descriptor.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 256 << 20;

// A draft left by an interrupted write is emptied and used again, while a symbolic link in its
// place makes the open fail. The mode 0600 counts only when the file is created.
bool WriteThrough(const fs::path& path, std::initializer_list<std::string_view> parts, bool isDurable) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file) return false;
    for (std::string_view rest : parts) {
        while (!rest.empty()) {
            const ssize_t written = write(file.Number(), rest.data(), rest.size());
            if (written < 0 && errno != EINTR) return false;
            // One write may take only part: if 4,096 of 10,000 bytes go out, the next round sends
            // the remaining 5,904.
            if (written > 0) rest.remove_prefix(written);
        }
    }
    return !isDurable || fsync(file.Number()) == 0;
}

bool Replace(const fs::path& path, std::initializer_list<std::string_view> parts, bool isDurable) {
    std::error_code ignored;  // a folder that cannot be made fails the write below
    fs::create_directories(path.parent_path(), ignored);

    const fs::path draft = path.string() + ".new";
    // The rename must come last, after any fsync, because it is the step that gives up the old
    // file. Draft and target share a folder, so it stays within one file system.
    if (WriteThrough(draft, parts, isDurable) && rename(draft.c_str(), path.c_str()) == 0) return true;
    log::Error("Could not write {}: {}", path.string(), std::strerror(errno));
    RemoveFile(draft);
    return false;
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    if (fs::file_size(path, error) > kLargestFile || error) return std::nullopt;
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    Bytes contents;
    if (!file || !file.ReadInto(contents)) return std::nullopt;
    return contents;
}

bool ReplaceFile(const fs::path& path, std::string_view contents) {
    return Replace(path, {contents}, true);
}

bool ReplaceCachedFile(const fs::path& path, std::initializer_list<std::string_view> parts) {
    return Replace(path, parts, false);
}

void RemoveFile(const fs::path& path) {
    unlink(path.c_str());
}

fs::path DamagedCopyPath(const fs::path& path) {
    for (int number = 1;; ++number) {
        // With save.damaged-1 already there, a copy of save becomes save.damaged-2. A failed check
        // also ends the search, with the number reached.
        const fs::path copy = fmt::format("{}.damaged-{}", path.string(), number);
        if (std::error_code error; !fs::exists(copy, error)) return copy;
    }
}

}  // namespace tavik
