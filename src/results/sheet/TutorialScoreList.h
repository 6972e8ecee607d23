#pragma once

#include <vector>

#include "engine/Component.h"

namespace tavik {

/// The slides that explain the score sheet in the tutorial. They start over whenever the sheet is opened.
class TutorialScoreList : public Component {
public:
    /// One animation for each slide.
    std::vector<Ref<Node>> Slides, Animations;

    void NextSlide() { ShowOnly(++_currentSlide); }
    void PrevSlide() { ShowOnly(--_currentSlide); }
    void Close() { ShowOnly(kNone); }

    void OnEnable() override;

private:
    static constexpr int kNone = -1;

    void ShowOnly(int slide);

    int _currentSlide = kNone;
};

/// It starts inactive.
TutorialScoreList& BuildTutorialScoreList(Node& panel);

}  // namespace tavik
