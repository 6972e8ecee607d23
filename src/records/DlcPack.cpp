/*
 * Reads content packs from JSON and singles out the download entry that belongs to this build's
 * platform.
 */
#include "records/DlcPack.h"

namespace tavik {
namespace {

/// The server's name for the packs that this build reads.
constexpr std::string_view kBuildPlatform = "Android";

}  // namespace

DlcPackPlatform::DlcPackPlatform(const Json& node)
    : Name(node["name"].Text()),
      Uri(node["uri"].Text()),
      Version(node["version"].Unsigned()),
      Crc(node["crc"].Unsigned()),
      Size(node["size"].Unsigned()) {}

DlcPack::DlcPack(const Json& node)
    : CatalogueEntry(node),
      Icon(node["icon"].Text()),
      Type(node["type"].Text()),
      Deleted(node["deleted"].Bool()),
      Platforms(node["platforms"].List<DlcPackPlatform>()) {
    // CurrentPlatform stays empty when no entry has the build's name, so readers must test it.
    // With two such entries the later one wins.
    for (const DlcPackPlatform& platform : Platforms) {
        if (platform.Name == kBuildPlatform) CurrentPlatform = platform;
    }
}

}  // namespace tavik
