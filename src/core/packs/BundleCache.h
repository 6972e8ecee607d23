#pragma once

#include <memory>
#include <string_view>

#include "records/DlcPack.h"

/// The content packs kept on the device, by version and checksum. No text from the server goes into a file's name.
namespace tavik::BundleCache {

/// Null when the cache has no sound copy.
std::shared_ptr<ContentBundle> Load(const DlcPackPlatform& source);
/// Null, and nothing is kept, when the download is not the pack that was listed.
std::shared_ptr<ContentBundle> Store(const DlcPackPlatform& source, std::string_view archive);
/// Removes the packs that the list no longer has.
void KeepOnly(const DlcPacksList& list);

}  // namespace tavik::BundleCache
