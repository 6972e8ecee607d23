/*
 * Searches the list of packs given to Init, by id, by codename or in list order, and asks their
 * bundles for pictures. A pack that is unknown or has no bundle counts as one without the picture.
 */
#include "core/packs/DlcSpritesManager.h"

#include "base/Algorithms.h"
#include "core/packs/ContentBundle.h"

namespace tavik {
namespace {

Sprite SpriteIn(const DlcPack* pack, std::string_view codename) {
    return pack && pack->AssetBundle ? pack->AssetBundle->GetSprite(codename) : Sprite();
}

}  // namespace

ContentBundle* DlcSpritesManager::GetAtlas(std::string_view codename) const {
    const DlcPack* pack = FindBy(_list, &DlcPack::Codename, codename);
    // The pointer does not own the bundle; it holds only while some copy of the pack keeps it
    // alive.
    return pack ? pack->AssetBundle.get() : nullptr;
}

Sprite DlcSpritesManager::GetSprite(std::string_view packId, std::string_view codename) const {
    const Sprite sprite = SpriteIn(GetDlcPackById(packId), codename);
    // An item whose pack was not loaded can so still get a picture of the same codename from
    // another pack.
    return sprite ? sprite : GetSprite(codename);
}

Sprite DlcSpritesManager::GetSprite(std::string_view codename) const {
    for (const DlcPack& pack : _list) {
        if (Sprite sprite = SpriteIn(&pack, codename)) return sprite;
    }
    return {};
}

const DlcPack* DlcSpritesManager::GetDlcPackById(std::string_view id) const {
    return FindBy(_list, &DlcPack::Id, id);
}

bool DlcSpritesManager::CheckDlcPack(std::string_view id) const {
    const DlcPack* pack = GetDlcPackById(id);
    return pack && !pack->Hidden && !pack->Deleted;
}

}  // namespace tavik
