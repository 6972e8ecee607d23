// Table chat and the players' presence. A message shows only when it comes back from the server, the player's own too.

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "records/Catalogue.h"
#include "table/TavikGame.h"
#include "table/channel/GameInterface.h"
#include "table/hud/UserMissedBlock.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

// `ChatType` of a message.
constexpr int kPhrase = 0;
constexpr int kGift = 3;
constexpr int kSmile = 4;

}  // namespace

void TavikGame::SendChatMessage(const ProductDescription& product, int receiver) {
    _interface->SendChatMessage(receiver, product.Codename);
}

void TavikGame::SendVirtualGift(const ProductDescription& gift, int receiver, int count, bool isPrivate, bool isAnon) {
    if (const UserItem* player = PlayerAt(receiver)) SendVirtualGift(gift, player->Id, count, isPrivate, isAnon);
}

void TavikGame::SendVirtualGift(const ProductDescription& gift, const std::string& receiverId, int count,
                                bool isPrivate, bool isAnon) {
    _interface->SendVirtualGift(receiverId, gift.Codename, count, isPrivate, isAnon);
}

void TavikGame::UpdateIsChatAllowed(bool allowed) {
    _interface->UpdateIsChatAllowed(allowed);
}

void TavikGame::UpdateIsVirtualGiftsAllowed(bool allowed) {
    _interface->UpdateIsVirtualGiftsAllowed(allowed);
}

void TavikGame::ChatMessage(const GameCommandDTO& message) {
    if (!Accepts("chat_message", fault::InChatMessage(message))) return;
    const UserRating profile = Managers::Preferences().UserRating();
    if (message.ChatType == kPhrase && profile.IsGameChatAllowed()) ShowPhrase(message);
    if (message.ChatType == kSmile && profile.IsGameChatAllowed()) ShowSmile(message);
    if (message.ChatType == kGift && profile.IsVirtualGiftsAllowed()) ShowGift(message);
}

// PENDING(table): the chat panels
void TavikGame::ShowPhrase(const GameCommandDTO&) {}
void TavikGame::ShowSmile(const GameCommandDTO&) {}
void TavikGame::ShowGift(const GameCommandDTO&) {}
void TavikGame::InitChats() {}
void TavikGame::UpdateChatButtons() {}
void TavikGame::MinimizeChats() {}
void TavikGame::MaximizeChats() {}
void TavikGame::ShowYourTurnIfNeeded() {}

void TavikGame::UserMissed(const GameCommandDTO& command) {
    if (!Accepts("player_left", fault::InSeat(command.Player))) return;
    GetPlayer(command.Player).SetOnline(false);
    if (command.Player == _position) SetUserMissed(true);
}

void TavikGame::UserRecovered(const GameCommandDTO& command) {
    if (!Accepts("player_recover", fault::InSeat(command.Player))) return;
    GetPlayer(command.Player).SetOnline(true);
    if (command.Player == _position) SetUserMissed(false);
    PlayersSettingsChanged(command);
}

void TavikGame::SetUserMissed(bool missed) {
    _isUserMissed = missed;
    UserMissedBlock->SetOpened(missed);
}

void TavikGame::RecoverControl() {
    _interface->RecoverControl();
}

void TavikGame::PlayersSettingsChanged(const GameCommandDTO& command) {
    // A command that lists nobody does not empty the table.
    if (command.Players.empty()) return;
    _userList = command.Players;

    UserPreferenceManager& preferences = Managers::Preferences();
    UserRating profile = preferences.UserRating();
    if (const UserItem* self = FindPlayerItem(profile.Id); self && self->ChatSettings) {
        profile.SetVirtualGiftsAllowed(self->ChatSettings->IsVirtualGiftsAllowed);
        profile.SetGameChatAllowed(self->ChatSettings->IsGamePhrasesAllowed);
        preferences.SetUserRating(profile);
    }
    // PENDING(table): UpdateUserList
}

}  // namespace tavik
