#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/Catalogue.h"

namespace tavik {

class ContentBundle;

/// Where one platform's build of a content pack is downloaded from.
struct DlcPackPlatform {
    std::string Name;
    std::string Uri;
    std::uint32_t Version;
    std::uint32_t Crc;
    std::uint32_t Size;

    explicit DlcPackPlatform(const Json& node);
};

/// A downloadable pack of smile or gift pictures.
struct DlcPack : CatalogueEntry {
    std::string Icon;
    std::string Type;
    bool Deleted;
    std::vector<DlcPackPlatform> Platforms;
    std::optional<DlcPackPlatform> CurrentPlatform;
    /// Set by the content-pack service once the pack is loaded.
    std::shared_ptr<ContentBundle> AssetBundle;

    explicit DlcPack(const Json& node);
};

struct DlcPacksList : JsonRecord {
    std::vector<DlcPack> List;

    DlcPacksList() = default;
    explicit DlcPacksList(const Json& reply) : JsonRecord(reply), List(reply["data"].List<DlcPack>()) {}
};

}  // namespace tavik
