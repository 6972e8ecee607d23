#pragma once

#include "base/Geometry.h"
#include "engine/motion/Tween.h"
#include "results/podium/PodiumBase.h"

namespace tavik {

class BlurHelper;
class CanvasGroup;
class Graphic;

/// The height at which a result's title comes to rest, whether it rises from the interstitial or on the podium.
float PodiumTitleY();

/// The podium's entrances, its move out of the score sheet's way, and the run of its rating bar.
class PodiumTotalAnimations : public Component {
public:
    Ref<Node> Container;
    Ref<Graphic> Background;
    Ref<tavik::BlurHelper> BlurHelper;
    Ref<Node> ResultTitle, LabelPlace;
    Ref<Graphic> LabelPlaceText;
    Ref<CanvasGroup> ButtonBackGroup, ButtonNewGameGroup;
    /// Holds the pedestals.
    Ref<Node> MidRect;
    Ref<Node> PedestalRect, BotInfoRect, ProgressRect;
    ByPlace<Node> PlaceRects;
    Ref<Label> RatingText;
    Ref<Node> ProgressNewRect, ProgressOldRect;

    void Show();
    void ShowAfterLoading();
    void ShowScoreList();
    void HideScoreList();
    /// For a podium with nothing beneath its pedestals.
    void CentrePedestals();

    void ShowRating(int rating, int divisionMax);
    void RunProgress(float delay, Vec2 newSize, Vec2 oldSize, int startRating, int endRating, int divisionMax);

private:
    /// Puts everything out of sight and starts a new sequence.
    Tween Prepare();
    /// What both entrances have in common, once the title is there.
    Tween Assemble();
    Tween RaiseColumns();
    Tween ShowButtons();
    void SlideContent(float y);

    Sequence _sequence, _sequenceProgress;
};

}  // namespace tavik
