/*
 * Shows the choice of trumps and raises `Picked` with the player's answer, then hides itself.
 */
#include "table/panels/PickTrumpSuitPanel.h"

#include "core/ui/popups/PopupAnim.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/draw/Label.h"
#include "rules/CardValue.h"

namespace tavik {

void PickTrumpSuitPanel::Show(std::string_view screenName) {
    Animation->Show();
    MainLabel->SetText(Translate(LabelPattern, screenName));
}

void PickTrumpSuitPanel::Hide() {
    Animation->Hide();
}

void PickTrumpSuitPanel::PickTrumpSuit(CardSuit value) {
    // `suit_I` is swapped for a random draw before the event goes out, so listeners get the drawn
    // suit instead of the request for one.
    if (value == CardSuit::suit_I) {
        value =
            CardSuit{App().Dice().Range(static_cast<int>(CardSuit::suit_C), static_cast<int>(CardSuit::suit_T) + 1)};
    }
    Picked.Raise(value);
    Hide();
}

}  // namespace tavik
