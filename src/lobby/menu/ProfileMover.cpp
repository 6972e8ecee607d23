/*
 * Drags the profile panel with the pointer and, on release, slides it fully open or closed. A
 * press notes the time and place, drags shift the container between its two end positions, and the
 * release either toggles it as a tap or decides by how far it was pulled. Show() and Hide() both
 * end in Slide(), which does nothing while a slide runs or transitions are barred.
 */
#include "lobby/menu/ProfileMover.h"

#include "core/audio/Sound.h"
#include "core/device/HapticManager.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kLongestTap = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBounce = 12, kBounceSeconds = 0.1f;

}  // namespace

void ProfileMover::Awake() {
    Fit();
    Container->SetAnchoredPosition({_hiddenPosition, 0});
    Screen::Current().Changed.Subscribe(*this, &ProfileMover::Fit);
}

// With a width of 1280 and a strip of 328, hidden is -954 and a third is 318. A closed panel then
// opens from -636 on, and an open one stays open only beyond -318, so a third of the way is enough
// in either direction.
void ProfileMover::Fit() {
    const float hidden = std::exchange(_hiddenPosition, MiniProfileWidth - (CameraScaler::GetWidhtInUnitExpand() + 2));
    const float third = (_showedPosition - _hiddenPosition) / 3;
    _hiddenBarier = _hiddenPosition + third;
    _showedBarier = _showedPosition - third;
    if (!_sequence.IsPlaying() && Container->AnchoredPosition().x == hidden) Container->SetAnchoredX(_hiddenPosition);
}

// The menu has taken the panel away, and will bring it back closed.
void ProfileMover::OnDisable() {
    _sequence.Kill();
    _isOpen = false;
}

void ProfileMover::OnUIMouseDown(Vec2 pointer) {
    if (!MayMove()) return;
    _lastMousePosition = pointer;
    _pointerDownTime = App().Time().Time();
}

// A drag may also begin on one of the strip's buttons, which got the press.
bool ProfileMover::OnBeginDrag(const PointerEvent& event) {
    _lastMousePosition = event.PressPosition;
    return true;
}

void ProfileMover::OnUIMouseDrag(Vec2 pointer) {
    if (!MayMove()) return;
    // The pointer moves in world units and the panel in its own, hence the division by scale.
    const float moved = (pointer - std::exchange(_lastMousePosition, pointer)).x / Container->WorldScale().x;
    const float x = std::clamp(Container->AnchoredPosition().x + moved, _hiddenPosition, _showedPosition);
    Container->SetAnchoredPosition({x, 0});
}

void ProfileMover::OnUIMouseUp(Vec2 pointer) {
    if (!TransitionAllowed) return;
    if (App().Time().Time() - _pointerDownTime < kLongestTap) {
        // Stops a running slide, without which Slide() would ignore the tap.
        _sequence.Kill();
        HapticManager::Trigger(MyHapticType::MediumImpact);
        return Switch();
    }
    OnUIMouseDrag(pointer);
    const float x = Container->AnchoredPosition().x;
    (_isOpen ? x > _showedBarier : x >= _hiddenBarier) ? Show() : Hide();
}

void ProfileMover::Switch() {
    _isOpen ? Hide() : Show();
}

void ProfileMover::Show() {
    Slide(true, SlideX(Container, _showedPosition, kSlideSeconds));
}

// Goes 12 units too far and comes back, 0.4 s in all.
void ProfileMover::Hide() {
    Slide(false, Chain(SlideX(Container, _hiddenPosition - kBounce, kSlideSeconds),
                       SlideX(Container, _hiddenPosition, kBounceSeconds)));
}

void ProfileMover::Slide(bool open, const Tween& slide) {
    if (!MayMove()) return;
    sound::Play("open profile");
    // Set as the slide starts, so IsOpen() tells where the panel is heading.
    _isOpen = open;
    _sequence = Play(slide.OnComplete([] { HapticManager::Trigger(MyHapticType::MediumImpact); }));
}

}  // namespace tavik
