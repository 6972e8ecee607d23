#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Localization.h"
#include "engine/motion/Tween.h"
#include "rules/UserItem.h"

namespace tavik {

class Button;
class Label;
class Toggle;

/// What is being sent, which decides whose permission counts.
enum class ChatType { Phrases = 1, Smiles, Gifts };

/// The receiver that is no seat.
inline constexpr int kWholeTable = 0;

/// One choice of a `ChatDestinations`.
class ChatRadioItem : public Component {
public:
    Ref<Label> NameTextMesh;
    int Receiver = kWholeTable;
    Ref<tavik::Toggle> Toggle;
    /// Shown while the toggle is on; may be absent.
    Ref<Node> SelectedState;

    /// Leaves the toggle on or off as it is.
    void Init(int receiver, Words screenName, bool isActive);
    void OnValueChanged();
};

/// Chooses who gets a message: the whole table, or one of the other seats whose player accepts such messages.
class ChatDestinations : public Component {
public:
    /// By `Anchor`, with the whole table in the place of the player's own seat.
    std::array<Ref<ChatRadioItem>, 4> RadioItems;
    Ref<Node> Mover;
    /// Enabled while at least one other player accepts the message.
    Ref<Button> SendButton;

    /// At the `normalSize` the whole table is chosen; otherwise it is not offered, and the first willing player is.
    /// With `keepChoice`, a receiver who is still willing stays chosen instead.
    void Init(int currentPlayerPosition, const std::vector<UserItem>& userList, bool normalSize, ChatType chatType,
              bool keepChoice = false);
    void SetReceiver(int receiver);
    /// Does nothing for someone who is not at the table.
    void SetReceiverById(std::string_view userId);
    int GetReceiverPosition() const;

    void ChangeState(bool normalSize, bool hidden);
    void Show() { SlideTo(0); }
    void Hide() { SlideTo(kHiddenPos); }

private:
    static constexpr float kHiddenPos = -80;

    void SlideTo(float y);

    Sequence _sequence;
};

}  // namespace tavik
