#pragma once

#include "base/Geometry.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class CanvasGroup;

/// The achievements area of a profile: a band of icons that grows to cover the page, as a grid or a list.
class AchievementsAnimation : public Component {
public:
    /// The length of the move, in seconds.
    float TimeScale = 1;
    Ref<Node> Backgroud;
    /// What it holds when collapsed, and when expanded.
    Ref<CanvasGroup> Content1, Content2;
    Vec2 AnchorMinMini{0, 0.253333f}, AnchorMaxMini{1, 0.616f};
    Vec2 AnchorMinFull{0, 0}, AnchorMaxFull{1, 1};
    Ref<Node> ShowListButton, ShowGridButton;
    Ref<Node> ListContent, GridContent;

    void Show();
    void Hide();
    void HideImmediately();
    void ShowListContent() { ChooseList(true); }
    void ShowGridContent() { ChooseList(false); }

private:
    void Move(Vec2 anchorMin, Vec2 anchorMax, CanvasGroup& leaving, CanvasGroup& coming, float fadeInShare);
    void ChooseList(bool list);

    Sequence _sequence;
    bool _isOpen = false;
};

}  // namespace tavik
