#pragma once

#include "engine/Component.h"
#include "rules/GameEnums.h"

namespace tavik {

class Label;

/// A plain picker of a bot level, a rule set or a game length. The choice stays inside it.
class PickBotDropDown : public Component {
public:
    Ref<Node> Items;
    /// May be empty.
    Ref<Node> Blackout;
    Ref<Label> CurrentTypeLabel;
    BotType CurrentBotType = BotType::easy;
    GameRules CurrentRules = GameRules::Classic;
    bool ShortGame = false;
    /// Which choice the caption shows when the picker is enabled; the last one set wins.
    bool BotPicker = false, RulesPicker = false, GameTypePicker = false;

    void PickBot(int type);
    void PickRules(int rules);
    /// 0 is a short game.
    void PickShort(int value);
    void ShowItems() const { SetOpen(true); }
    void HideItems() const { SetOpen(false); }

    void OnEnable() override;

private:
    void SetOpen(bool open) const;
};

/// A plain picker of a number.
class IntDropDown : public Component {
public:
    Ref<Node> ScrollList;
    Ref<Label> ValueLabel;
    int InitValue = 100;

    int Value() const { return _value; }
    /// Leaves the list as it is.
    void WriteValue(int value);
    /// As the player's choice: it also closes the list.
    void SetValue(int value);
    void ShowScroll() const;
    void HideScroll() const;

    void Start() override { SetValue(InitValue); }

private:
    int _value = 0;
};

}  // namespace tavik
