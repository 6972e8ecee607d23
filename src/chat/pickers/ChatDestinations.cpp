/*
 * Fills the radio items with the whole table and the seats of the other players, and works out
 * which of them can be chosen. Init sets receivers and permissions first and then makes its choice
 * through SetReceiver. The choice is stored nowhere but in the toggles, so GetReceiverPosition
 * reads it back from whichever one is on.
 */
#include "chat/pickers/ChatDestinations.h"

#include "base/Algorithms.h"
#include "core/LiveTable.h"
#include "engine/Node.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Toggle.h"
#include "rules/Seats.h"

namespace tavik {
namespace {

constexpr float kTotalDuration = 0.4f;

// A player without settings accepts nothing. Any type other than phrases and smiles is judged by
// the gift permission.
bool Accepts(const UserItem& player, ChatType type) {
    if (!player.ChatSettings) return false;
    const ChatSettings& settings = *player.ChatSettings;
    return type == ChatType::Phrases  ? settings.IsGamePhrasesAllowed
           : type == ChatType::Smiles ? settings.IsGameSmilesAllowed
                                      : settings.IsVirtualGiftsAllowed;
}

}  // namespace

void ChatRadioItem::Init(int receiver, Words screenName, bool isActive) {
    Receiver = receiver;
    Say(*NameTextMesh, std::move(screenName));
    Toggle->SetInteractable(isActive);
}

void ChatRadioItem::OnValueChanged() {
    if (SelectedState) SelectedState->SetActive(Toggle->IsOn());
}

void ChatDestinations::Init(int currentPlayerPosition, const std::vector<UserItem>& userList, bool normalSize,
                            ChatType chatType, bool keepChoice) {
    // Read before any item is refilled, because the loop below overwrites the Receiver values this
    // answer comes from.
    const int chosen = GetReceiverPosition();
    RadioItems[0]->Init(kWholeTable, "Popup/Chat/ToAll", true);
    RadioItems[0]->SetActive(normalSize);

    std::vector<int> willing;
    for (const UserItem& player : userList) {
        if (player.Position == currentPlayerPosition || !IsSeat(player.Position)) continue;
        const bool accepts = Accepts(player, chatType);
        // The anchor is the index into RadioItems, whose slot 0 is already taken by the whole
        // table.
        const auto side = static_cast<std::size_t>(LiveTable::Instance()->AnchorOf(player.Position));
        RadioItems.at(side)->Init(player.Position, Literal(player.Username), accepts);
        if (accepts) willing.push_back(player.Position);
    }
    SendButton->SetInteractable(!willing.empty());

    const int preselected = normalSize || willing.empty() ? kWholeTable : willing.front();
    SetReceiver(keepChoice && Includes(willing, chosen) ? chosen : preselected);
}

void ChatDestinations::SetReceiver(int receiver) {
    // Comparing addresses below lets at most one item be switched on, even if several hold the
    // same receiver. An unknown receiver gives null, which matches no item.
    const auto* chosen = FindIf(RadioItems, [receiver](const auto& item) { return item->Receiver == receiver; });
    for (const Ref<ChatRadioItem>& item : RadioItems) item->Toggle->SetOn(&item == chosen);
}

void ChatDestinations::SetReceiverById(std::string_view userId) {
    if (const UserItem* player = LiveTable::Instance()->FindPlayerItem(userId)) SetReceiver(player->Position);
}

int ChatDestinations::GetReceiverPosition() const {
    const auto* chosen = FindIf(RadioItems, [](const auto& item) { return item->Toggle->IsOn(); });
    return chosen ? (*chosen)->Receiver : kWholeTable;
}

void ChatDestinations::ChangeState(bool normalSize, bool hidden) {
    if (hidden) return Hide();
    RadioItems[0]->SetActive(normalSize);
    if (!normalSize && RadioItems[0]->Toggle->IsOn()) RadioItems[1]->Toggle->SetOn(true);
    Show();
}

void ChatDestinations::SlideTo(float y) {
    // A slide that interrupts another keeps its speed: from -60 to 0 the share is 60 / 80 = 0.75,
    // so it takes 0.3 s.
    const float share = _sequence.IsPlaying() ? std::abs((Mover->AnchoredPosition().y - y) / kHiddenPos) : 1;
    _sequence = Play(SlideY(Mover, y, kTotalDuration * share));
}

}  // namespace tavik
