#pragma once

#include <array>

#include "engine/Component.h"

namespace tavik {

class Image;
class SpriteArraysDictionary;

/// A sum of the score sheet, written in hundreds with one decimal: 690 is 6,9.
class FloatView : public Component {
public:
    Ref<SpriteArraysDictionary> Sprites;
    /// `num[0]` is the minus; the others take the digits and the comma from left to right.
    std::array<Ref<Image>, 6> num;

    void Set(int value, int index);
    void SetOpacity(float opacity);
};

}  // namespace tavik
