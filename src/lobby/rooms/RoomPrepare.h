#pragma once

#include <string>

#include "engine/Component.h"

namespace tavik {

class GameDropdown;
class Label;
class MenuAnimator;
class TextInput;

/// The form that creates a custom room.
class RoomPrepare : public Component {
public:
    static constexpr std::size_t kLongestName = 12;

    Ref<TextInput> RoomName;
    Ref<Label> RoomNamePlaceholder;
    Ref<TextInput> RoomPassword;
    /// What the pass-code pad grows from.
    Ref<Node> RoomPassRect;
    /// Shown while there is a pass code to remove.
    Ref<Node> ClearPassButton;
    /// 0 is a short game.
    Ref<GameDropdown> GameTypeDropdown;
    Ref<GameDropdown> RulesDropdown;
    Ref<GameDropdown> BidDropdown;
    Ref<Node> BusyCover;
    Ref<tavik::MenuAnimator> MenuAnimator;

    void ShowMakePass();
    void ClearPass() { SetPass({}); }
    void ShowBidDropdown();
    void Prepare();

    void OnEnable() override;

private:
    std::string ChosenName() const;
    void SetPass(const std::string& pass);
    void SetBusy(bool busy);

    bool _isBusy = false;
};

/// Fills the menu's panel for it.
RoomPrepare& BuildRoomPrepare(MenuAnimator& menu);

}  // namespace tavik
