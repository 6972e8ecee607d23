#include "results/podium/PodiumTotalAnimations.h"

#include <cmath>

#include "core/ui/screen/BlurHelper.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Label.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

/// Shares of the screen's height.
constexpr float kTitleHeight = 0.4093334f, kPlaceHeight = 0.3162f;
constexpr float kTitleStartY = 38, kFlatColumn = 10, kLonePedestalsY = -140;
constexpr float kBackgroundAlpha = 0.77f;
constexpr float kQuickSeconds = 0.083f, kRiseSeconds = 0.5f, kColumnSeconds = 0.25f, kColumnInterval = 0.2f;
constexpr float kProgressSeconds = 0.6f;

}  // namespace

float PodiumTitleY() {
    return CameraScaler::GetHeightInUnitExpand() * kTitleHeight;
}

void PodiumTotalAnimations::Show() {
    ResultTitle->SetLocalScale(0.1f).SetAnchoredPosition({0, kTitleStartY});
    BlurHelper->SetBlurred(false);
    Prepare()
        .Insert(0, Chain(Scale(ResultTitle, 1.05f, 0.133f), Scale(ResultTitle, 1, kQuickSeconds)))
        .Insert(0, BlurHelper->Blur(true, kRiseSeconds).Ease(ease::OutQuad))
        .Insert(kRiseSeconds, SlideY(ResultTitle, PodiumTitleY(), kRiseSeconds))
        .Insert(kRiseSeconds, Assemble());
}

void PodiumTotalAnimations::ShowAfterLoading() {
    ResultTitle->SetLocalScale(1).SetAnchoredPosition({0, PodiumTitleY()});
    Prepare().Insert(0, Assemble());
}

void PodiumTotalAnimations::ShowScoreList() {
    // The switch can be pressed before the entrance is over, which must not leave the buttons unseen.
    _sequence.Complete();
    SlideContent(432);
}

void PodiumTotalAnimations::HideScoreList() {
    Container->SetAnchoredY(296);
    SlideContent(0);
}

void PodiumTotalAnimations::CentrePedestals() {
    MidRect->SetAnchoredY(kLonePedestalsY);
}

void PodiumTotalAnimations::ShowRating(int rating, int divisionMax) {
    RatingText->SetText(fmt::format("{} / {}", rating, divisionMax));
}

void PodiumTotalAnimations::RunProgress(float delay, Vec2 newSize, Vec2 oldSize, int startRating, int endRating,
                                        int divisionMax) {
    const auto count = [=, this](float share) {
        const double rating = std::lerp(startRating, endRating, Clamp01(share));
        ShowRating(static_cast<int>(std::nearbyint(rating)), divisionMax);
    };
    _sequenceProgress = NewSequence()
                            .Ease(ease::OutQuart)
                            .Insert(delay, Together(Resize(ProgressNewRect, newSize, kProgressSeconds),
                                                    Resize(ProgressOldRect, oldSize, kProgressSeconds),
                                                    Count(0, 1, kProgressSeconds, count)));
}

Tween PodiumTotalAnimations::Prepare() {
    Container->SetActive(true);
    Background->SetAlpha(0).SetActive(true);
    ResultTitle->SetActive(true);
    LabelPlace->SetAnchoredPosition({0, -kTitleStartY}).SetActive(false);
    LabelPlaceText->SetAlpha(0);
    BotInfoRect->SetAnchoredY(-701).SetActive(false);
    PedestalRect->SetAnchoredY(-659).SetActive(false);
    ProgressRect->SetAnchoredY(-658).SetActive(false);
    for (const Ref<Node>& column : PlaceRects) column->SetSizeDelta({0, kFlatColumn});
    for (const auto& group : {ButtonBackGroup, ButtonNewGameGroup}) group->SetAlpha(0).BlocksRaycasts = false;
    return _sequence = NewSequence().Ease(ease::Smooth).Insert(0, Fade(Background, kBackgroundAlpha, 1));
}

Tween PodiumTotalAnimations::Assemble() {
    return Strand()
        .InsertCallback(0,
                        [this] {
                            for (const auto& part : {LabelPlace, ProgressRect, BotInfoRect, PedestalRect})
                                part->SetActive(true);
                        })
        .Insert(0, Fade(LabelPlaceText, 1, kQuickSeconds))
        .Insert(0, SlideY(ProgressRect, 0, kRiseSeconds))
        .Insert(0.033f, SlideY(LabelPlace, CameraScaler::GetHeightInUnitExpand() * kPlaceHeight, 0.467f))
        .Insert(0.067f, SlideY(PedestalRect, -1, kRiseSeconds))
        .Insert(0.133f, SlideY(BotInfoRect, -43, kRiseSeconds))
        .Insert(0.567f, RaiseColumns())
        .Insert(1.583f, ShowButtons());
}

// The last column has nowhere to grow, so it hops.
Tween PodiumTotalAnimations::RaiseColumns() {
    const Tween rising = Strand();
    for (int k = 0; k < kSeatCount; ++k) {
        rising.Insert(kColumnInterval * static_cast<float>(k),
                      Resize(PlaceRects[k], {0, kColumnHeights[k]}, kColumnSeconds));
    }
    const Ref<Node>& last = PlaceRects.back();
    return rising.Insert(kColumnInterval * (kSeatCount - 1), Chain(SlideY(last, 16, 0.233f), SlideY(last, 0, 0.183f)));
}

Tween PodiumTotalAnimations::ShowButtons() {
    return Together(Call([this] { ButtonBackGroup->BlocksRaycasts = ButtonNewGameGroup->BlocksRaycasts = true; }),
                    Fade(ButtonBackGroup, 1, kQuickSeconds), Fade(ButtonNewGameGroup, 1, kQuickSeconds));
}

void PodiumTotalAnimations::SlideContent(float y) {
    _sequence = NewSequence().Ease(ease::Smooth).Insert(0.016f, SlideY(Container, y, 0.3f));
}

}  // namespace tavik
