/*
 * Fits a node to its text, and font sizes to another label or to the screen's shape. `TextSizer`
 * checks for changes at every update, `MimicFontSize` copies once each time it is enabled, and
 * `IPadText` chooses again when the screen changes.
 */
#include "core/ui/text/TextSizer.h"

#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/draw/Screen.h"

namespace tavik {
namespace {

constexpr float kNarrowestPhone = 1.49f;

}  // namespace

Vec2 TextSizer::Limits(Vec2 controlled) const {
    const Vec2 room = Owner().Size() - padding;
    // An uncontrolled axis gets the same room as both minimum and maximum, so `Update` leaves the
    // node's size along it as it was.
    return {controlAxes & Horizontal ? controlled.x : room.x, controlAxes & Vertical ? controlled.y : room.y};
}

void TextSizer::Update() {
    if (!text) return;
    const std::pair font(text->FontSize(), static_cast<int>(text->Weight()));
    // Changes to `padding`, the limits or `controlAxes` are not noticed here; they need a call to
    // `Refresh`.
    if (!_forceRefresh && font == _lastFont && text->Text() == _lastText && Owner().Size() == _lastSize) return;

    const Vec2 wanted = text->PreferredSize(MaxX());
    // The minimum is applied last and wins over a smaller maximum. A wanted width of 1200 under a
    // maximum of 1000 becomes 1000, and padding of 20 then makes the node 1020 wide.
    const Vec2 size{std::max(MinX(), std::min(wanted.x, MaxX())), std::max(MinY(), std::min(wanted.y, MaxY()))};
    _lastSize = Owner().SetSize(size + padding).Size();
    _lastText = text->Text();
    _lastFont = font;
    _forceRefresh = false;
}

void MimicFontSize::OnEnable() {
    if (!Target) Target = Owner().Get<Label>();
    if (Target && Source) Target->SetFontSize(Source->FittedFontSize());
}

void IPadText::Start() {
    if (!Label) Label = Owner().Get<tavik::Label>();
    Fit();
    Screen::Current().Changed.Subscribe(*this, &IPadText::Fit);
}

void IPadText::Fit() {
    const Vec2 screen = Screen::Current().Size();
    // A 4:3 screen, about 1.33, gets `SizeIPad`; 3:2, at 1.5, already counts as a phone.
    if (Label) Label->SetFontSize(screen.x / screen.y < kNarrowestPhone ? SizeIPad : SizeIPhone);
}

}  // namespace tavik
