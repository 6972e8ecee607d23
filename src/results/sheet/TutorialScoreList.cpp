/*
 * Shows the slide and the animation that share an index and hides the others, so -1 hides them
 * all.
 */
#include "results/sheet/TutorialScoreList.h"

#include "base/Algorithms.h"
#include "engine/Node.h"

namespace tavik {

void TutorialScoreList::OnEnable() {
    _currentSlide = kNone;
    NextSlide();
}

void TutorialScoreList::ShowOnly(int slide) {
    for (int i = 0; i < CountOf(Slides); ++i) {
        Slides[i]->SetActive(i == slide);
        Animations[i]->SetActive(i == slide);
    }
}

}  // namespace tavik
