#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "engine/draw/Sprite.h"

namespace tavik {

/// Pictures by code, each in several variants, so that two marks side by side need not look alike.
class SpriteArraysDictionary : public Object {
public:
    struct SpriteArray {
        std::string CodeName;
        /// Art names: a picture is loaded when it is first asked for.
        std::vector<std::string> Sprites;
    };

    std::vector<SpriteArray> SpriteArrays;

    /// The marks of the score sheet: the files "art/handwriting/<code> <variant>".
    static SpriteArraysDictionary& Handwriting();

    /// Any index picks a variant. None for a code without pictures.
    Sprite GetSprite(std::string_view code, int index) const;
};

}  // namespace tavik
