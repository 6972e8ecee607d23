#pragma once

#include "engine/Component.h"

namespace tavik {

/// How a popup comes and goes. The base only records whether it is open; of two calls, the later one wins.
class PopupAnim : public Component {
public:
    bool IsOpened() const { return _isOpened; }

    virtual void ShowImmediately() { _isOpened = true; }
    virtual void Show() { _isOpened = true; }
    /// Grows out of a node's rectangle, if the animation can; otherwise the same as `Show()`.
    virtual void Show(const Node& /*sourceRect*/) { Show(); }
    virtual void Hide() { _isOpened = false; }
    virtual void HideImmediately() { _isOpened = false; }

protected:
    bool _isOpened = false;
};

}  // namespace tavik
