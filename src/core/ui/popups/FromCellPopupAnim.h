#pragma once

#include <string>

#include "core/ui/popups/PopupAnim.h"
#include "engine/motion/Tween.h"

namespace tavik {

class CanvasGroup;
class Graphic;

/// Grows an empty frame from the cell that was tapped to the popup's own, then fades the popup in over it.
class FromCellPopupAnim : public PopupAnim {
public:
    Ref<Graphic> Blackout;
    /// The empty frame: a sibling of `DestinationRect`.
    Ref<Node> FakeBackgroundRect;
    Ref<CanvasGroup> FakeBackgroundGroup;
    Ref<CanvasGroup> ContainerGroup;
    /// Where `Show()` grows from; without one the popup is shown at once.
    Ref<Node> DefaultSourceRect;
    Ref<Node> DestinationRect;
    Easing EaseType = ease::InOutCubic;
    std::string OpenClip;

    void ShowImmediately() override;
    void Show() override;
    void Show(const Node& sourceRect) override;
    void Hide() override { HideImmediately(); }
    void HideImmediately() override;

private:
    float _blackaoutAlpha = 0.4f;
    float _shift = 0;
    float _timeScale = 1;
    Sequence _sequence;
};

/// Lays `frame` exactly over `source`, wherever in the tree that is.
void CoverFrame(Node& frame, const Node& source);
/// Moves the anchors, position and size of `frame` to those of its sibling `destination`.
Tween MorphFrame(Ref<Node> frame, Ref<Node> destination, float seconds);

}  // namespace tavik
