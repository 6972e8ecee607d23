/*
 * Keeps pack archives as files under the cache folder, named by version and checksum, so a pack
 * whose version or checksum changes gets a file of its own. Reads and writes both go through
 * ContentBundle::Open, which checks the bytes each time.
 */
#include "core/packs/BundleCache.h"

#include <fmt/core.h>

#include <set>

#include "core/packs/ContentBundle.h"
#include "engine/Application.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/Files.h"

namespace tavik::BundleCache {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".pack";

fs::path Folder() {
    return App().Get<DataFolders>().Cache / "packs";
}

// Version 3 with checksum 0xbeef gives "3-0000beef.pack"; the padding keeps the checksum at eight
// digits.
fs::path PathOf(const DlcPackPlatform& source) {
    return Folder() / fmt::format("{}-{:08x}{}", source.Version, source.Crc, kExtension);
}

}  // namespace

std::shared_ptr<ContentBundle> Load(const DlcPackPlatform& source) {
    // A missing file is passed on as an empty archive, so it meets the same checks as a damaged
    // one.
    return ContentBundle::Open(ReadWholeFile(PathOf(source)).value_or(""), source);
}

std::shared_ptr<ContentBundle> Store(const DlcPackPlatform& source, std::string_view archive) {
    auto bundle = ContentBundle::Open(archive, source);
    // Written only after the archive has opened, so a bad download never replaces a file.
    if (bundle) ReplaceFile(PathOf(source), archive);
    return bundle;
}

void KeepOnly(const DlcPacksList& list) {
    std::set<fs::path> listed;
    for (const DlcPack& pack : list.List) {
        if (pack.CurrentPlatform) listed.insert(PathOf(*pack.CurrentPlatform));
    }
    // With an error code, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    std::error_code noFolder;
    for (const fs::path& file : fs::directory_iterator(Folder(), noFolder)) {
        if (file.extension() == kExtension && !listed.contains(file)) RemoveFile(file);
    }
}

}  // namespace tavik::BundleCache
