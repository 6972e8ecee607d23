/*
 * Keeps a copy of the card between `Show` and the player's answer, then raises it through
 * `Withdrawn` or `Chosen` and hides.
 */
#include "table/panels/SelectTavikOptionPanel.h"

#include "core/ui/popups/PopupAnim.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"

namespace tavik {

void SelectTavikOptionPanel::Show(const CardValue& cardValue, std::string_view screenName, bool isTutorial) {
    Animation->Show();
    _cardValue = cardValue;
    if (MainLabel) MainLabel->SetText(Translate(LabelPattern, screenName));
    if (TutorialHint) TutorialHint->SetActive(isTutorial);
}

void SelectTavikOptionPanel::Hide() {
    Animation->Hide();
}

void SelectTavikOptionPanel::Back() {
    Withdrawn.Raise(_cardValue);
    Hide();
}

void SelectTavikOptionPanel::Choose(TavikOption option, CardSuit suit) {
    // The option goes into the panel's own copy, which the next `Show` overwrites; `Back` hands
    // that copy out without setting one.
    _cardValue.SetOption(option, suit);
    Chosen.Raise(_cardValue);
    Hide();
}

}  // namespace tavik
