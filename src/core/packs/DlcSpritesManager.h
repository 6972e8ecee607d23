#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "records/DlcPack.h"

namespace tavik {

/// Finds pictures in the downloaded packs of one kind.
class DlcSpritesManager {
public:
    void Init(std::vector<DlcPack> packs) { _list = std::move(packs); }

    /// Of packs that share a codename, the first.
    ContentBundle* GetAtlas(std::string_view codename) const;
    /// From that pack if it has the picture, else from any.
    Sprite GetSprite(std::string_view packId, std::string_view codename) const;
    /// From the first pack that has it; empty when none does.
    Sprite GetSprite(std::string_view codename) const;

    const std::vector<DlcPack>& GetPacks() const { return _list; }
    const DlcPack* GetDlcPackById(std::string_view id) const;
    /// Whether the pack's items may be offered.
    bool CheckDlcPack(std::string_view id) const;

private:
    std::vector<DlcPack> _list;
};

using DlcSmilesManager = DlcSpritesManager;
using DlcGiftsManager = DlcSpritesManager;

}  // namespace tavik
