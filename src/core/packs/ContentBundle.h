#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "platform/storage/Zip.h"
#include "records/DlcPack.h"

namespace tavik {

/// The pictures of one content pack: a zip file of "<codename>.png", each decoded when it is first asked for.
class ContentBundle {
public:
    /// Null unless the archive is whole and has the checksum that the pack list gives.
    static std::shared_ptr<ContentBundle> Open(std::string_view archive, const DlcPackPlatform& source);
    explicit ContentBundle(ZipEntries files) : _files(std::move(files)) {}

    /// Empty when the pack has no such picture.
    Sprite GetSprite(std::string_view codename);

private:
    ZipEntries _files;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace tavik
