#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/Component.h"
#include "rules/CardValue.h"

namespace tavik {

class Label;
class PopupAnim;

/// Asks how a Tavik card is to be played. The table has one for leading a trick and one for following.
class SelectTavikOptionPanel : public Component {
public:
    Ref<PopupAnim> Animation;
    /// May be empty.
    Ref<Label> MainLabel;
    std::string LabelPattern = "GamePlay/TavikOptionPanel/MainLabel";
    /// May be empty.
    Ref<Node> TutorialHint;

    /// The card with its option set.
    Event<const CardValue&> Chosen;
    /// The player wants the card back in the hand.
    Event<const CardValue&> Withdrawn;

    void Show(const CardValue& cardValue, std::string_view screenName, bool isTutorial);
    void Hide();
    void Back();

    void SetOptionPlay() { Choose(TavikOption::Play, CardSuit::suit_I); }
    void SetOptionPutUnder() { Choose(TavikOption::PutUnder, CardSuit::suit_I); }
    void SetOptionTakeMax(CardSuit suit) { Choose(TavikOption::TakeMax, suit); }
    void SetOptionTake(CardSuit suit) { Choose(TavikOption::Take, suit); }

private:
    void Choose(TavikOption option, CardSuit suit);

    CardValue _cardValue;
};

SelectTavikOptionPanel& BuildLeadingOptionPanel(Node& parent);
SelectTavikOptionPanel& BuildFollowingOptionPanel(Node& parent);

}  // namespace tavik
