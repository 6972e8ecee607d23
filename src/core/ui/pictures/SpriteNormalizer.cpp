/*
 * Puts a sprite into up to two images and, where there is a `BoundingBox`, scales it to that box
 * with its proportions kept. `Normalize` and `SpriteNormalize` both lead to `ShowIn` for each
 * image they fill, while an empty sprite leads to `Hide`.
 */
#include "core/ui/pictures/SpriteNormalizer.h"

#include "engine/Node.h"
#include "engine/draw/Image.h"

namespace tavik {

SpriteNormalizer& SpriteNormalizer::For(tavik::Image& image) {
    auto& normalizer = image.Owner().GetOrAdd<SpriteNormalizer>();
    normalizer.Image = image;
    return normalizer;
}

Sprite SpriteNormalizer::CurrentSprite() const {
    return Image ? Image->GetSprite() : Sprite();
}

void SpriteNormalizer::Normalize(const Sprite& texture) {
    if (!texture) return Hide();
    if (RawImage) ShowIn(*RawImage, texture);
    if (Image) ShowIn(*Image, texture);
}

void SpriteNormalizer::SpriteNormalize(const Sprite& sprite) {
    if (sprite && Image) {
        ShowIn(*Image, sprite);
    } else {
        Normalize(sprite);
    }
}

void SpriteNormalizer::Hide() {
    if (RawImage) RawImage->SetActive(false);
    if (Image) Image->SetActive(false);
}

void SpriteNormalizer::ShowIn(tavik::Image& image, const Sprite& sprite) const {
    image.SetSprite(sprite).SetActive(true);
    if (!BoundingBox) return;

    const Vec2 box = BoundingBox->Size();
    // A box of 100 by 50 and a sprite of 50 by 50 give the ratios 2 and 1. `least` shows the
    // sprite at 50 by 50, inside the box; `most` shows it at 100 by 100, covering it.
    const auto [least, most] = std::minmax({box.x / sprite.Size().x, box.y / sprite.Size().y});
    const bool covers = typeOfNormalize == TypeOfNormalize::height || typeOfNormalize == TypeOfNormalize::fill;
    const float factor = covers ? most : least;
    if (typeOfScale == TypeOfScale::rect) {
        image.Owner().SetSize(sprite.Size() * factor);
    } else {
        image.SetNativeSize();
        CurrentBox->SetLocalScale({factor, factor, 1});
    }
}

}  // namespace tavik
