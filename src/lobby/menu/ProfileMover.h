#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/motion/Tween.h"

namespace tavik {

/// Lets the player pull the profile panel out by its strip, or tap it out, and back.
class ProfileMover : public PointerHandler {
public:
    Ref<Node> Container;
    bool TransitionAllowed = true;
    float MiniProfileWidth = 328;

    bool IsOpen() const { return _isOpen; }
    void Switch();
    void Show();
    void Hide();

    // Pointer positions are in world units.
    void OnUIMouseDown(Vec2 pointer);
    void OnUIMouseDrag(Vec2 pointer);
    void OnUIMouseUp(Vec2 pointer);

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override { OnUIMouseDown(event.Position); }
    void OnPointerClick(const PointerEvent& event) override { OnUIMouseUp(event.Position); }
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { OnUIMouseDrag(event.Position); }
    void OnEndDrag(const PointerEvent& event) override { OnUIMouseUp(event.Position); }

private:
    bool MayMove() const { return TransitionAllowed && !_sequence.IsPlaying(); }
    void Slide(bool open, const Tween& slide);
    /// Measures the way out for the screen's width; a panel that is out stays so.
    void Fit();

    Sequence _sequence;
    bool _isOpen = false;
    float _hiddenPosition = 0;
    float _showedPosition = 0;
    float _hiddenBarier = 0;
    float _showedBarier = 0;
    double _pointerDownTime = 0;
    Vec2 _lastMousePosition;
};

}  // namespace tavik
