/*
 * Reads and writes zip archives in memory through libzip, and computes checksums with zlib.
 * SourceOf wraps bytes for the library and Open makes an archive over them. ReadZip unpacks every
 * entry or returns nothing, while WriteZip collects the entries, lets zip_close write them and
 * reads the result back from its target.
 */
#include "platform/storage/Zip.h"

#include <zip.h>
#include <zlib.h>

#include <memory>

#include "base/Log.h"

namespace tavik {
namespace {

constexpr std::uint64_t kMostUnpackedBytes = 128 << 20;
constexpr std::time_t kEntryTime = 1'000'000'000;  // fixed, so that equal files give an equal checksum

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The bytes are not copied, so they must outlive the source; when writing, that means until
// zip_close.
Source SourceOf(std::string_view data) {
    return {zip_source_buffer_create(data.data(), data.size(), 0, nullptr), zip_source_free};
}

Archive Open(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    // The second reference lets the source outlive the archive, which WriteZip needs to read its
    // result after closing.
    if (archive) zip_source_keep(source.get());  // the archive has taken one reference
    return archive;
}

std::optional<Bytes> Unpack(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // Reading past the end makes the library compare the checksum.
    Bytes contents(entry.size + 1, '\0');
    // A 10-byte entry gets an 11-byte buffer: the first read must give exactly 10, the second 0.
    // An entry longer or shorter than its stated size is therefore refused.
    if (!file || zip_fread(file.get(), contents.data(), contents.size()) != std::ssize(contents) - 1 ||
        zip_fread(file.get(), &contents.back(), 1) != 0) {
        return std::nullopt;
    }
    contents.pop_back();
    return contents;
}

}  // namespace

std::optional<ZipEntries> ReadZip(std::string_view data) {
    // The library takes empty data for an archive without entries, which would look like a
    // success.
    if (data.empty()) return std::nullopt;
    const Archive archive = Open(SourceOf(data), ZIP_RDONLY);
    if (!archive) return std::nullopt;

    ZipEntries entries;
    std::uint64_t room = kMostUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        // The limit covers all entries together and is tested before memory is taken: after one of
        // 100 MiB, 28 MiB remain, so one of 40 MiB is refused.
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room) return std::nullopt;
        room -= entry.size;
        std::optional<Bytes> contents = Unpack(archive.get(), entry);
        if (!contents) return std::nullopt;
        // Of two entries with the same name, the first is kept.
        entries.emplace(entry.name, std::move(*contents));
    }
    return entries;
}

Bytes WriteZip(const ZipEntries& entries) {
    const Source target = SourceOf({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const auto& [name, contents] : entries) {
        // The archive takes over the source once it is added, hence the release.
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), SourceOf(contents).release(), 0);
        zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive.get(), index, kEntryTime, 0);
    }
    zip_stat_t written;
    // zip_close frees the archive when it succeeds, so the pointer is released to keep zip_discard
    // from running on it.
    if (zip_close(archive.release()) != 0 || zip_source_stat(target.get(), &written) != 0 ||
        zip_source_open(target.get()) != 0) {
        log::Fatal("could not write an archive to memory");
    }
    Bytes data(written.size, '\0');
    zip_source_read(target.get(), data.data(), data.size());
    zip_source_close(target.get());
    return data;
}

std::uint32_t Crc32(std::string_view data) {
    // crc32_z takes a size_t length, where crc32 would cut it to an unsigned int. Empty data gives
    // 0.
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
}

}  // namespace tavik
