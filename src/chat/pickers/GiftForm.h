#pragma once

#include "engine/Component.h"
#include "records/Catalogue.h"

namespace tavik {

class Label;
class Slider;
class SpriteNormalizer;
class Toggle;

/// The order for one gift, at the table or from a profile: how many, at what price, and who may know.
class GiftForm : public Component {
public:
    Ref<SpriteNormalizer> Normalizer;
    Ref<Label> CountLabel;
    Ref<Slider> CountSlider;
    Ref<Label> PriceLabel;
    Ref<Label> GiftNameLabel;
    Ref<Label> DurationLabel;
    Ref<Toggle> PrivateToggle, AnonToggle;

    void CountValueChanged(float value);

protected:
    /// Starts a new order, for one piece sent openly. The picture is left to the caller.
    void Fill(const ProductDescription& gift);
    int Count() const;

    const ProductDescription* _productDescription = nullptr;
};

}  // namespace tavik
