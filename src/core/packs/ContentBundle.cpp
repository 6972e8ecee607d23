/*
 * Turns an archive into pictures in two steps: Open checks and unpacks it, then GetSprite decodes
 * single entries and keeps the results by codename.
 */
#include "core/packs/ContentBundle.h"

#include "platform/graphics/Picture.h"

namespace tavik {

std::shared_ptr<ContentBundle> ContentBundle::Open(std::string_view archive, const DlcPackPlatform& source) {
    std::optional<ZipEntries> files = Crc32(archive) == source.Crc ? ReadZip(archive) : std::nullopt;
    return files ? std::make_shared<ContentBundle>(std::move(*files)) : nullptr;
}

Sprite ContentBundle::GetSprite(std::string_view codename) {
    const std::string name(codename);
    // Extracting takes the packed bytes out of _files, so they are freed after decoding, and a
    // picture that fails to decode is not tried again.
    if (const auto file = _files.extract(name + ".png")) {
        if (auto picture = Picture::Decode(file.mapped())) _sprites.emplace(name, Sprite(std::move(*picture), name));
    }
    const auto sprite = _sprites.find(name);
    return sprite == _sprites.end() ? Sprite() : sprite->second;
}

}  // namespace tavik
