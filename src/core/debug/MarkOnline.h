#pragma once

#include "engine/Component.h"

namespace tavik {

class Label;

/// In debug mode, a word in the screen's corner that tells whether the websocket is open. One lasts through all scenes.
class MarkOnline : public Component {
public:
    void Awake() override;

private:
    void Show(bool isOnline);

    Ref<Label> _label;
};

}  // namespace tavik
