/*
 * Keeps the count and total price in step with the slider while one gift is ordered. Nothing is
 * shown until Fill has set the gift.
 */
#include "chat/pickers/GiftForm.h"

#include <cmath>

#include "core/catalogue/ProductListManager.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace tavik {
namespace {

constexpr int kHoursPerDay = 24;

/// Halves go to the even neighbour.
int Pieces(float sliderValue) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(sliderValue));
}

}  // namespace

void GiftForm::CountValueChanged(float value) {
    if (!_productDescription) return;
    CountLabel->SetText(std::to_string(Pieces(value)));
    // Widened before multiplying, so a large total cannot overflow an int.
    PriceLabel->SetText(std::to_string(std::int64_t{_productDescription->PriceChips} * Pieces(value)));
}

void GiftForm::Fill(const ProductDescription& gift) {
    _productDescription = &gift;
    CountSlider->SetValueSilently(1);
    // The silent change above notifies nobody, so the labels are refreshed by hand.
    CountValueChanged(1);
    PrivateToggle->SetOn(false);
    AnonToggle->SetOn(false);
    Say(*DurationLabel, {"Popup/UserGift/Date", gift.Duration / kHoursPerDay});
    ProductListManager::SayName(*GiftNameLabel, gift);
}

int GiftForm::Count() const {
    return Pieces(CountSlider->Value());
}

}  // namespace tavik
