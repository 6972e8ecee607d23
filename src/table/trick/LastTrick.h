#pragma once

#include "engine/Component.h"
#include "table/card/Card.h"
#include "table/trick/TableAnimation.h"

namespace tavik {

/// Sweeps complete tricks off the table, with two animators in turn so that one sweep need not wait for the last.
class LastTrick : public Component {
public:
    Ref<TableAnimation> TableAnimation1, TableAnimation2;

    void GrabTrick(Cards cards, Anchor anchor) {
        const bool odd = _tableAnimationCounter++ % 2 == 1;
        (odd ? TableAnimation2 : TableAnimation1)->RunAnimation(std::move(cards), anchor);
    }

    void MadeTransparent() {
        TableAnimation1->MadeTransparent();
        TableAnimation2->MadeTransparent();
    }

    void SetDefaultState() {
        TableAnimation1->SetDefaultState();
        TableAnimation2->SetDefaultState();
    }

private:
    int _tableAnimationCounter = 1;
};

}  // namespace tavik
