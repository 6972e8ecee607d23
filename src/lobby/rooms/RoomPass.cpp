/*
 * Collects a four-digit code and passes it to the callback given to Show. Key presses change _pass
 * and redraw the places; the fourth digit confirms by itself, and the pad then closes after a
 * short delay.
 */
#include "lobby/rooms/RoomPass.h"

#include "core/ui/popups/FromCellPopupAnim.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"

namespace tavik {
namespace {

constexpr Color kTypingColor = Color::Hex(0x0975E0);
constexpr Color kCompleteColor = Color::Hex(0x000000);
/// Long enough to see the last digit.
constexpr float kCloseDelay = 0.2f;

}  // namespace

void RoomPass::Show(const RoomPassArgs& args) {
    // A pad reopened within the delay would otherwise be closed by the hide still pending from the
    // last code.
    CancelInvoke(&RoomPass::HidePopup);
    _args = args;
    _pass.clear();
    UpdatePassText();
    Say(*TitleLabel, args.Type == RoomPassArgs::kChoose ? "Popup/PinPad/Title" : "Popup/PinPad/TitleJoin");
    if (args.SourceRect) Anim->Show(*args.SourceRect);
}

// Expects 0 to 9, since a place shows one character. After "123", a 4 completes the code and
// confirms it; a fifth press is ignored.
void RoomPass::Add(int digit) {
    if (_pass.size() >= kDigits) return;
    _pass += std::to_string(digit);
    UpdatePassText();
    if (_pass.size() == kDigits) Confirm();
}

void RoomPass::Del() {
    if (!_pass.empty()) _pass.pop_back();
    UpdatePassText();
}

void RoomPass::Confirm() {
    _args.Callback(_pass);
    Invoke(&RoomPass::HidePopup, kCloseDelay);
}

void RoomPass::HidePopup() {
    Popups().HidePopup(PopupType::NewRoomPass);
}

void RoomPass::UpdatePassText() {
    for (std::size_t i = 0; i < kDigits; ++i) {
        const bool isEntered = i < _pass.size();
        PassTexts[i]->SetColor(_pass.size() < kDigits ? kTypingColor : kCompleteColor);
        PassTexts[i]->SetText(isEntered ? _pass.substr(i, 1) : "");
        PassTexts[i]->SetActive(isEntered);
        Ovals[i]->SetActive(!isEntered);
    }
}

}  // namespace tavik
