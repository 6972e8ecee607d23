#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace tavik {

/// The files of an archive by their names, which are labels and never paths on the disk.
using ZipEntries = std::map<std::string, Bytes, std::less<>>;

/// Nothing when the archive is damaged or unpacks to an absurd size.
std::optional<ZipEntries> ReadZip(std::string_view archive);
/// An archive that stores the files as they are.
Bytes WriteZip(const ZipEntries& entries);

std::uint32_t Crc32(std::string_view data);

}  // namespace tavik
