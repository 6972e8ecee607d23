/*
 * Shows the deal's length and, once bids are given, slides the figures up to make room for the
 * difference. A row appears by regaining its alpha, in some cases only when the slide completes.
 */
#include "table/panels/DistributionPanel.h"

#include "engine/Localization.h"
#include "engine/draw/Label.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr Color kGrey = Color::Hex(0xE5E6E5);
constexpr float kSlideSeconds = 0.2f;
/// Makes room for the second row.
constexpr float kRaisedHeight = 23.62201f;

void ShowRow(Label& label, Label& value) {
    label.SetColor(kGrey.WithAlpha(178.0f / 255));
    value.SetColor(kGrey.WithAlpha(0.8f));
}

void HideRow(Label& label, Label& value) {
    label.SetAlpha(0);
    value.SetAlpha(0);
}

}  // namespace

void DistributionPanel::SetDistributionLenght(int distributionLength, int ordered) {
    DistributionLengthValue->SetText(std::to_string(distributionLength));
    // Any negative sum means that the bids are not complete.
    if (ordered < 0) {
        HideRow(*DifferenceLabel, *DifferenceValue);
        _sequence = Play(SlideY(Container, 0, kSlideSeconds).OnComplete([this] {
            ShowRow(*DistributionLengthLabel, *DistributionLengthValue);
        }));
        return;
    }
    ShowRow(*DistributionLengthLabel, *DistributionLengthValue);
    // With a deal of 9, bids of 7 give "2" and the ShoveTrick text, bids of 11 give "2" and
    // SubtractedTrick. Equal numbers give "0", also with SubtractedTrick.
    DifferenceValue->SetText(std::to_string(std::abs(distributionLength - ordered)));
    DifferenceLabel->SetText(
        Translate(ordered < distributionLength ? "GamePlay/Table/ShoveTrick" : "GamePlay/Table/SubtractedTrick"));
    _sequence = Play(SlideY(Container, kRaisedHeight, kSlideSeconds).OnComplete([this] {
        ShowRow(*DifferenceLabel, *DifferenceValue);
    }));
}

void DistributionPanel::SetDefaultState() {
    // A slide left running would show a row again on completion.
    _sequence.Kill();
    HideRow(*DistributionLengthLabel, *DistributionLengthValue);
    HideRow(*DifferenceLabel, *DifferenceValue);
}

}  // namespace tavik
