#pragma once

#include "base/Color.h"
#include "engine/Component.h"

namespace tavik {

class Animator;
class Graphic;
class Label;

/// The badge under a seat's name: its bid, and its tricks in a colour that tells how they stand against the bid.
class PlayerTrick : public Component {
public:
    // In place of a bid.
    static constexpr int kNoBid = -2;
    static constexpr int kBidding = -1;

    /// The parameter of the node's `Animator` that shows the badge.
    static constexpr const char* kOpen = "open";

    struct Look {
        Color Background, Value, Label;
    };

    Ref<Label> OrderedValue;
    /// May be absent.
    Ref<Graphic> TakenLabel;
    Ref<Label> TakenValue;
    Ref<Graphic> TakenBackground;
    /// The bid is made exactly, not yet, or overshot.
    Look Green{Color::Hex(0x17482F), Color::Hex(0x90FFA4), Color::Hex(0x90FFA4)};
    Look Yellow{Color::Hex(0x4A4016), Color::Hex(0xFFD236), Color::Hex(0xFFD236)};
    Look Red{Color::Hex(0x55222A), Color::Hex(0xFF6868), Color::Hex(0xFF6868)};

    void SetTrick(int ordered, int taken);
    void Hide();
    void SetDefaultState() { Hide(); }
    bool IsOpen() const;

private:
    tavik::Animator& Animator() const;
};

}  // namespace tavik
