// Table chat and the players' presence. A message shows only when it comes back from the server, the player's own too.

#include "chat/ChatGoods.h"
#include "chat/HidePopups.h"
#include "chat/effects/ChatUserGiftAnimator.h"
#include "chat/panels/ChatGifts.h"
#include "chat/panels/ChatPhrases.h"
#include "chat/panels/ChatSmiles.h"
#include "core/Managers.h"
#include "core/audio/Sound.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/catalogue/ProductListManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/Node.h"
#include "records/Catalogue.h"
#include "table/DealFacts.h"
#include "table/TavikGame.h"
#include "table/channel/GameInterface.h"
#include "table/hud/UserMissedBlock.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

constexpr std::string_view kMessageSound = "game_chat_message";
// Below the animator's node, as y grows upwards.
constexpr Vec3 kHiddenSenderOffset{0, -76, 0};

/// A private gift shows its sender only to the two of them, and an anonymous one to nobody but the sender.
bool ShowsSender(const GameCommandDTO& gift, std::string_view userId) {
    // Without a valid seat there is no player view for the gift to start from, whoever sent it.
    if (!IsSeat(gift.Sender)) return false;
    // The sender's own test comes first, so neither flag hides the gift from them. If it is
    // private but not anonymous, the receiver sees the sender too; if it is both, only the sender
    // does.
    return gift.SenderId == userId || (!gift.Anon && (!gift.Priv || gift.ReceiverId == userId));
}

}  // namespace

void TavikGame::SendChatMessage(const ProductDescription& product, int receiver) {
    _interface->SendChatMessage(receiver, product.Codename);
}

void TavikGame::SendVirtualGift(const ProductDescription& gift, int receiver, int count, bool isPrivate, bool isAnon) {
    // The channel addresses gifts by user id, so the seat is translated first. A seat with no
    // player sends nothing.
    if (const UserItem* player = PlayerAt(receiver)) SendVirtualGift(gift, player->Id, count, isPrivate, isAnon);
}

void TavikGame::SendVirtualGift(const ProductDescription& gift, const std::string& receiverId, int count,
                                bool isPrivate, bool isAnon) {
    _interface->SendVirtualGift(receiverId, gift.Codename, count, isPrivate, isAnon);
}

void TavikGame::UpdateIsChatAllowed(bool allowed) {
    // Nothing is stored here. The profile changes when PlayersSettingsChanged receives a list with
    // the player's settings.
    _interface->UpdateIsChatAllowed(allowed);
}

void TavikGame::UpdateIsVirtualGiftsAllowed(bool allowed) {
    _interface->UpdateIsVirtualGiftsAllowed(allowed);
}

void TavikGame::ChatMessage(const GameCommandDTO& message) {
    // A message to or from no seat is only dropped: the table has missed nothing by it.
    if (!Accepts("chat_message") || !IsSound("chat_message", fault::InChatMessage(message))) return;
    // Read anew for each message, so a changed permission applies from the next one.
    const UserRating profile = Managers::Preferences().UserRating();
    if (message.ChatType == kPhraseMessage && profile.IsGameChatAllowed()) ShowPhrase(message);
    if (message.ChatType == kSmileMessage && profile.IsGameChatAllowed()) ShowSmile(message);
    // The permission only decides whether the gift is shown; the balance below is refreshed for
    // the sender either way.
    if (message.ChatType == kGiftMessage && profile.IsVirtualGiftsAllowed()) ShowGift(message);
    // The server has taken the price, and the gift panel shows the balance.
    if (message.ChatType == kGiftMessage && message.SenderId == profile.Id) Managers::Currency().UpdateChips();
}

void TavikGame::ShowPhrase(const GameCommandDTO& message) {
    const std::string text = ChatPhrases->GetNameText(message.ChatCodename);
    // A codename without a text is passed over before the sound, so the player hears nothing for a
    // phrase that cannot be shown.
    if (text.empty()) return;
    sound::Play(kMessageSound);
    GetPlayer(message.Sender).ShowBalloonPhrase(NameAt(message.Receiver), text);
}

void TavikGame::ShowSmile(const GameCommandDTO& message) {
    const Sprite picture = ChatGoods::Smiles().PictureOf(message.ChatCodename);
    if (!picture) return;
    sound::Play(kMessageSound);
    // GetPlayer turns a seat into a place on the screen. With the player in seat 3, a sender in
    // seat 1 gives 1 - 3 + 1 = -1, which wraps to 3 and, less 1, is index 2: the top.
    GetPlayer(message.Sender).ShowBalloonSmile(picture);
}

void TavikGame::ShowGift(const GameCommandDTO& message) {
    sound::Play(kMessageSound);
    const ProductDescription* gift = Managers::Products().GetProductDescription(message.ChatCodename);
    // A gift that is missing from the catalogue or marked as deleted gets an empty picture, and
    // nothing flies.
    const Sprite picture = gift && !gift->Deleted ? ChatGoods::Gifts().PictureOf(message.ChatCodename) : Sprite();
    if (!picture) return;

    // ChatMessage has already checked both seats, so the receiver has a view.
    const Vec3 destination = GetPlayer(message.Receiver).UserGiftDestination->Position();
    if (ShowsSender(message, Managers::Preferences().Session().UserId)) {
        PlayerView& sender = GetPlayer(message.Sender);
        sender.LaunchUserGiftMessage(picture, sender.UserGiftDestination->Position(), destination);
    } else {
        // Starts from the middle of the table, since a flight from the sender's place would give
        // the sender away.
        const Vec3 middle = ChatUserGiftAnimatorMid->Owner().Position() + kHiddenSenderOffset;
        ChatUserGiftAnimatorMid->LaunchMessage(picture, middle, destination);
    }
}

void TavikGame::InitChats() {
    // The panels take the player's seat and the list of users, so both must be set before this is
    // called.
    ChatPhrases->Init(_position, _userList);
    ChatSmiles->Init();
    ChatGifts->Init(_position, _userList);
}

void TavikGame::UpdateChatButtons() {
    ChatPhrases->UpdateOpenButton();
}

void TavikGame::MinimizeChats() {
    Chats->MinimizeChats();
}

void TavikGame::MaximizeChats() {
    Chats->MaximizeChats();
}

void TavikGame::ShowYourTurnIfNeeded() {
    if (Chats->IsCoveringTable()) ShowYourTurn();
}

void TavikGame::UserMissed(const GameCommandDTO& command) {
    // The seat is checked before GetPlayer uses it.
    if (!Accepts("player_left", fault::InSeat(command.Player))) return;
    GetPlayer(command.Player).SetOnline(false);
    // Any absent player is marked offline, but only the player's own absence opens the block.
    if (command.Player == _position) SetUserMissed(true);
}

void TavikGame::UserRecovered(const GameCommandDTO& command) {
    if (!Accepts("player_recover", fault::InSeat(command.Player))) return;
    GetPlayer(command.Player).SetOnline(true);
    if (command.Player == _position) SetUserMissed(false);
    // The command may also bring a new list of players; if it brings none, this call changes
    // nothing.
    PlayersSettingsChanged(command);
}

void TavikGame::SetUserMissed(bool missed) {
    // The flag is kept even after the end of the game, when only the block stays closed.
    _isUserMissed = missed;
    // Once the game is over, there is no seat to take back.
    UserMissedBlock->SetOpened(missed && !IsGameDone());
}

void TavikGame::RecoverControl() {
    _interface->RecoverControl();
}

void TavikGame::PlayersSettingsChanged(const GameCommandDTO& command) {
    // A command that lists nobody does not empty the table.
    if (command.Players.empty()) return;
    // The whole list is replaced, so pointers obtained earlier from FindPlayerItem or PlayerAt are
    // no longer valid.
    _userList = command.Players;

    UserPreferenceManager& preferences = Managers::Preferences();
    // A copy is changed and then stored with SetUserRating. If the player is not in the list, or
    // has no chat settings there, the stored profile stays as it is.
    UserRating profile = preferences.UserRating();
    if (const UserItem* self = FindPlayerItem(profile.Id); self && self->ChatSettings) {
        profile.SetVirtualGiftsAllowed(self->ChatSettings->IsVirtualGiftsAllowed);
        profile.SetGameChatAllowed(self->ChatSettings->IsGamePhrasesAllowed);
        preferences.SetUserRating(profile);
    }
    // The panels are told after the preferences are stored, so one that reads the permissions now
    // finds the new ones.
    ChatPhrases->UpdateUserList(_position, _userList);
    ChatSmiles->UpdateUserList(_position, _userList);
    ChatGifts->UpdateUserList(_position, _userList);
}

}  // namespace tavik
