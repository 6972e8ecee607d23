/*
 * Implements two dropdowns that keep their choice in their own fields and show it in a caption.
 * Each pick stores the value, rewrites the caption and closes the list.
 */
#include "lobby/singleplayer/Pickers.h"

#include "core/ui/controls/GameDropdown.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"

namespace tavik {

using PickType = GameDropdown::PickType;

void PickBotDropDown::OnEnable() {
    // Picking the current value again changes no choice; it only rewrites the caption. The flags
    // are checked in turn, and all three write to the same label.
    if (BotPicker) PickBot(static_cast<int>(CurrentBotType));
    if (RulesPicker) PickRules(static_cast<int>(CurrentRules));
    // Converts back to the list's numbering, where 0 is short and 1 is full.
    if (GameTypePicker) PickShort(ShortGame ? 0 : 1);
    HideItems();
}

void PickBotDropDown::PickBot(int type) {
    CurrentBotType = BotType{type};
    Say(*CurrentTypeLabel, GameDropdown::WordsFor(PickType::bot, type));
    HideItems();
}

void PickBotDropDown::PickRules(int rules) {
    CurrentRules = GameRules{rules};
    Say(*CurrentTypeLabel, GameDropdown::WordsFor(PickType::rules, rules));
    HideItems();
}

void PickBotDropDown::PickShort(int value) {
    ShortGame = value == 0;
    Say(*CurrentTypeLabel, GameDropdown::WordsFor(PickType::gameType, value));
    HideItems();
}

void PickBotDropDown::SetOpen(bool open) const {
    Items->SetActive(open);
    if (Blackout) Blackout->SetActive(open);
}

void IntDropDown::WriteValue(int value) {
    // Changes the number and its caption together, so the two can't drift apart.
    _value = value;
    ValueLabel->SetText(std::to_string(value));
}

void IntDropDown::SetValue(int value) {
    WriteValue(value);
    HideScroll();
}

void IntDropDown::ShowScroll() const {
    ScrollList->SetActive(true);
}

void IntDropDown::HideScroll() const {
    ScrollList->SetActive(false);
}

}  // namespace tavik
