#include "platform/graphics/DrawingCache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "base/Log.h"
#include "platform/storage/Descriptor.h"
#include "platform/storage/Files.h"
#include "platform/storage/Zip.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

/// What a file begins with: then the key, then the pixels as the picture holds them.
struct Header {
    char magic[8];
    std::uint32_t width, height, keyLength;
};
constexpr char kMagic[8] = {'T', 'a', 'v', 'i', 'k', 'P', 'x', '1'};
/// Part of every key: a change to how a drawing becomes pixels (its scaling, bands, margin or pixel format) takes the
/// next number, so that pixels kept by an earlier build are drawn again rather than shown.
constexpr int kDrawingRevision = 1;

/// Files are written and the folder trimmed one thread at a time, so that a trim never meets a half-written file.
std::mutex& WritingLock() {
    static std::mutex lock;
    return lock;
}

std::string_view BytesOf(const auto& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// Reads exactly `length` bytes.
bool ReadFully(const Descriptor& file, char* into, std::size_t length) {
    while (length > 0) {
        const ssize_t count = read(file.Number(), into, length);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        into += count;
        length -= static_cast<std::size_t>(count);
    }
    return true;
}

enum class Found { Whole, Other, Damaged };

/// Reads a file's header and tells whether it is kept under `key`. A file of another key with the same name is no
/// damage: it is replaced once this drawing is drawn.
Found ReadHeader(const Descriptor& kept, std::string_view key, Header& header) {
    if (!ReadFully(kept, reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.magic, kMagic, sizeof kMagic) != 0)
        return Found::Damaged;
    std::string keptKey(std::min<std::size_t>(header.keyLength, key.size() + 1), '\0');
    if (!ReadFully(kept, keptKey.data(), keptKey.size())) return Found::Damaged;
    return keptKey == key ? Found::Whole : Found::Other;
}

/// Reads the pixels kept under `key` into the picture.
Found ReadKept(const Descriptor& kept, std::string_view key, Picture& picture) {
    Header header{};
    if (const Found found = ReadHeader(kept, key, header); found != Found::Whole) return found;

    const std::span<std::uint32_t> pixels = picture.Pixels();
    struct stat status {};
    const bool isWhole = header.width == static_cast<std::uint32_t>(picture.Width()) &&
                         header.height == static_cast<std::uint32_t>(picture.Height()) &&
                         fstat(kept.Number(), &status) == 0 &&
                         static_cast<std::size_t>(status.st_size) == sizeof header + key.size() + pixels.size_bytes() &&
                         ReadFully(kept, reinterpret_cast<char*>(pixels.data()), pixels.size_bytes());
    return isWhole ? Found::Whole : Found::Damaged;
}

}  // namespace

std::optional<std::string> DrawingCache::KeyOf(const fs::path& file, int width, int height, int margin) {
    const std::optional<Bytes> bytes = ReadWholeFile(file);
    if (!bytes) return std::nullopt;
    return fmt::format("{}\n{} bytes, CRC {:08x}\n{}x{} in {}, drawn by revision {}", file.string(), bytes->size(),
                       Crc32(*bytes), width, height, margin, kDrawingRevision);
}

bool DrawingCache::Fill(std::string_view key, Picture& picture) const {
    const fs::path file = FileOf(key);
    const Descriptor kept(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!kept) return false;
    switch (ReadKept(kept, key, picture)) {
        case Found::Whole:
            futimens(kept.Number(), nullptr);  // used now, so among the last to go
            return true;
        case Found::Other: return false;
        case Found::Damaged: break;
    }
    log::Warning("The kept drawing {} is damaged, so it is removed and drawn again", file.string());
    std::ranges::fill(picture.Pixels(), 0);
    RemoveFile(file);
    return false;
}

bool DrawingCache::Holds(std::string_view key) const {
    const Descriptor kept(open(FileOf(key).c_str(), O_RDONLY | O_CLOEXEC));
    Header header{};
    return kept && ReadHeader(kept, key, header) == Found::Whole;
}

void DrawingCache::Keep(std::string_view key, const Picture& picture) const {
    const std::span<const std::uint32_t> pixels = picture.Pixels();
    if (sizeof(Header) + key.size() + pixels.size_bytes() > _mostBytes) return;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = static_cast<std::uint32_t>(picture.Width());
    header.height = static_cast<std::uint32_t>(picture.Height());
    header.keyLength = static_cast<std::uint32_t>(key.size());

    const fs::path file = FileOf(key);
    const std::scoped_lock lock(WritingLock());
    const std::string_view pixelBytes(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
    if (ReplaceCachedFile(file, {BytesOf(header), key, pixelBytes})) KeepWithinBound(file);
}

fs::path DrawingCache::FileOf(std::string_view key) const {
    return _folder / fmt::format("{:08x}.pixels", Crc32(key));
}

void DrawingCache::KeepWithinBound(const fs::path& newest) const {
    struct Kept {
        fs::file_time_type used;
        std::uintmax_t bytes;
        fs::path path;
    };
    std::vector<Kept> files;
    std::uintmax_t total = 0;
    std::error_code error;
    // A folder that cannot be listed to its end is trimmed by what could be listed.
    for (fs::directory_iterator entry(_folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unreadable;
        const std::uintmax_t bytes = entry->file_size(unreadable);
        if (unreadable) continue;
        total += bytes;
        if (entry->path() != newest) files.push_back({entry->last_write_time(unreadable), bytes, entry->path()});
    }
    std::ranges::sort(files, {}, &Kept::used);
    for (auto file = files.begin(); total > _mostBytes && file != files.end(); ++file) {
        RemoveFile(file->path);
        total -= file->bytes;
    }
}

}  // namespace tavik
