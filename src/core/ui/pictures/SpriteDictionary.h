#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/draw/Sprite.h"

namespace tavik {

/// Sprites by name. Of two with the same name, the first is found.
class SpriteDictionary : public Component {
public:
    explicit SpriteDictionary(std::vector<Sprite> sprites) : _allSprites(std::move(sprites)) {
        for (const Sprite& sprite : _allSprites) _dictSprites.emplace(sprite.Name(), sprite);
    }

    /// None for an unknown name.
    Sprite GetSprite(std::string_view name) const {
        const auto found = _dictSprites.find(name);
        return found == _dictSprites.end() ? Sprite() : found->second;
    }
    /// The caller may reorder them.
    std::vector<Sprite>& GetSprites() { return _allSprites; }

private:
    std::vector<Sprite> _allSprites;
    std::map<std::string, Sprite, std::less<>> _dictSprites;
};

}  // namespace tavik
