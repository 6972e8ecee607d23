#pragma once

#include <array>
#include <string>

#include "core/ui/popups/PopupArgs.h"
#include "engine/Component.h"

namespace tavik {

class FromCellPopupAnim;
class Label;

struct RoomPassArgs : PopupArgs {
    static constexpr int kChoose = 0, kEnter = 1;

    int Type = kChoose;
    /// What the pad grows from.
    Ref<Node> SourceRect;
    /// Receives the code, once it is complete.
    tavik::Callback<const std::string&> Callback;
};

/// The pad on which a room's pass code is chosen or entered. The code never reaches the log.
class RoomPass : public Component {
public:
    static constexpr std::size_t kDigits = 4;

    Ref<Label> TitleLabel;
    std::array<Ref<Label>, kDigits> PassTexts;
    /// They stand in for the digits still to come.
    std::array<Ref<Node>, kDigits> Ovals;
    Ref<FromCellPopupAnim> Anim;

    void Show(const RoomPassArgs& args);
    void Add(int digit);
    void Del();
    void Cancel() { HidePopup(); }
    void Confirm();
    void HidePopup();
    void UpdatePassText();

private:
    std::string _pass;
    RoomPassArgs _args;
};

RoomPass& BuildRoomPass(Node& canvas);

}  // namespace tavik
