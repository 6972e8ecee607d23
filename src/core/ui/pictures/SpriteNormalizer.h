#pragma once

#include "engine/Component.h"
#include "engine/draw/Sprite.h"

namespace tavik {

class Image;

/// Puts a picture into its image and fits it to a box.
class SpriteNormalizer : public Component {
public:
    /// `width` and `inscribe` show the whole picture; `height` and `fill` cover the whole box.
    enum class TypeOfNormalize { width, height, inscribe, fill };
    /// Whether the image is resized, or kept at its native size while `CurrentBox` is scaled.
    enum class TypeOfScale { rect, scale };

    TypeOfNormalize typeOfNormalize = TypeOfNormalize::width;
    TypeOfScale typeOfScale = TypeOfScale::rect;
    // Either may be empty.
    Ref<tavik::Image> Image;
    Ref<tavik::Image> RawImage;
    /// Without one, the image's node is left as it is and the image's own `Fit` applies.
    Ref<Node> BoundingBox;
    Ref<Node> CurrentBox;

    /// The usual one, on the image's own node: `logic.Avatar = SpriteNormalizer::For(ui::Avatar(row, 56).Picture)`.
    static SpriteNormalizer& For(tavik::Image& image);

    Sprite CurrentSprite() const;
    /// Shows it in both images; hides them if there is no picture.
    void Normalize(const Sprite& texture);
    /// The same in `Image` alone, if there is one.
    void SpriteNormalize(const Sprite& sprite);
    void Hide();

private:
    void ShowIn(tavik::Image& image, const Sprite& sprite) const;
};

}  // namespace tavik
