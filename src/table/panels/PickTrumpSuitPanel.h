#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/Component.h"

namespace tavik {

enum class CardSuit;
class Label;
class PopupAnim;

/// The player's choice of trumps in a split deal.
class PickTrumpSuitPanel : public Component {
public:
    Ref<Label> MainLabel;
    Ref<PopupAnim> Animation;
    std::string LabelPattern = "GamePlay/PickTrump/MainLabel";

    Event<CardSuit> Picked;

    void Show(std::string_view screenName);
    void Hide();
    /// `suit_T` is no trumps; `suit_I` leaves the choice to chance.
    void PickTrumpSuit(CardSuit value);
};

PickTrumpSuitPanel& BuildPickTrumpSuitPanel(Node& parent);

}  // namespace tavik
