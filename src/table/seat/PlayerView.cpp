/*
 * Runs one seat by passing the events of the game on to the parts that show them. A turn opens in
 * `BeginTurn`, which notes the time, lights the seat and starts the timer, and closes in `EndTurn`
 * once a bid or a card is set. Turns of the main player also hand the timer two warnings, which
 * call the player back from open chats. Name and score share one label, so a change of either
 * rewrites it in `UpdateUsername`.
 */
#include "table/seat/PlayerView.h"

#include "base/Text.h"
#include "chat/effects/ChatUserGiftAnimator.h"
#include "chat/effects/PlayerSmileView.h"
#include "core/ui/pictures/ImagesLoader.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "table/TableHost.h"
#include "table/seat/Balloons.h"
#include "table/seat/FilledTimer.h"
#include "table/seat/PlayerBacklight.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerTrick.h"
#include "table/seat/SuitWords.h"

namespace tavik {
namespace {

constexpr std::size_t kNameLength = 9;
constexpr MoveTimes kTutorialTimes{.Time = 20000, .Left = 20000};

}  // namespace

void PlayerView::Init() {
    Hand->Init();
    Timer->Init();
    Backlight->Init();
}

void PlayerView::SetDefaultState() {
    Backlight->SetDefaultState();
    Timer->Stop();
    Trick->Hide();
    Hand->SetDefaultState();
    BalloonOrderAnimator->SetDefaultState();
}

void PlayerView::SetUserInfo(const tavik::UserItem& item, bool isMainPlayer, bool isSinglePlayer) {
    _isMainPlayer = isMainPlayer;
    OpenProfileButton->SetInteractable(!isSinglePlayer);

    // Once a photo has been requested, later calls leave the picture alone. A bot's avatar does
    // not set the flag, so a photo that arrives after it can still take its place.
    if (!_avatarLoaded && !item.Photo.empty()) {
        ImagesLoader::Instance()->LoadImg(item.Photo, Avatar);
        _avatarLoaded = true;
    } else if (!_avatarLoaded && item.BotAvatar) {
        Avatar->Normalize(*item.BotAvatar);
    }
    LeagueFrame->SetSprite(Sprite::Art(fmt::format("leagues/league frame {}", NameOf(item.League))));
    LeagueMark->SetSprite(Sprite::Art(fmt::format("leagues/league mark {}", NameOf(item.League))));

    SetOnline(item.Online);
    // `UpdateUsername` reads `_userItem`, so the item has to be stored first.
    _userItem = item;
    UpdateUsername();
}

void PlayerView::SetOnline(bool value) {
    OfflineLock->SetActive(!value);
}

void PlayerView::SetScore(int score) {
    _score = score;
    UpdateUsername();
}

void PlayerView::UpdateUsername() {
    // A score that comes before the name is only kept in `_score`, and appears once `SetUserInfo`
    // brings the name.
    if (_userItem.Username.empty()) return;
    // The name is cut as decoded characters, so that no UTF-8 sequence is split, and before it is
    // escaped, so that no escape is cut in half. A name of 12 characters keeps its first 9.
    std::string text = Label::Escape(EncodeUtf8(DecodeUtf8(_userItem.Username).substr(0, kNameLength)));
    // The score's colour tag is added after the escaping, or it would be shown as text.
    if (TableHost::Current().Helper1Active()) text += fmt::format(" <color=#E5E6E580>{}</color>", _score);
    ScreenNameText->SetRichText(text);
}

void PlayerView::OpenProfile() {
    Popups().ShowPopup(PopupType::UserProfile, PopupProfileArgs{.Uid = _userItem.Uid}, LeagueFrame->Owner());
}

// The first warning leaves a panel that the player has opened during the turn: they know whose turn it is.
void PlayerView::GoPickSuit(MoveTimes times) {
    // The flag is the one that `SetUserInfo` stored, so that call has to come before the first
    // turn.
    if (!_isMainPlayer) return BeginTurn(times);
    BeginTurn(times, {*this, [this] { TableHost::Current().MinimizeChatsShownBefore(_turnBegan); }},
              {*this, [] { TableHost::Current().MinimizeChats(); }});
}

void PlayerView::GoOrder(MoveTimes times) {
    GoPickSuit(times);
    // Both numbers of the badge show dots until `SetOrder` brings the bid.
    Trick->SetTrick(PlayerTrick::kBidding, 0);
}

void PlayerView::GoHit(bool isMainPlayer, const CardList& tricksAvailable, MoveTimes times) {
    if (!isMainPlayer) return BeginTurn(times);
    BeginTurn(times, {*this, &PlayerView::MinimizeChatsAndShowYourTurnIfNeeded},
              {*this, &PlayerView::MinimizeChatsAndShowYourTurn});
    // Only the main player's hand learns which cards may be played; for another seat the turn is
    // just the light and the clock.
    Hand->GoHit(tricksAvailable);
}

void PlayerView::GoHitTutorial(bool doesntRerunTimer) {
    // With `doesntRerunTimer` the running clock and `_turnBegan` stay as they are. The tutorial's
    // turn has no warnings, so its timer does not touch the chats.
    if (!doesntRerunTimer) BeginTurn(kTutorialTimes);
}

void PlayerView::GoHitTutorial(bool doesntRerunTimer, const CardValue& hitCard) {
    GoHitTutorial(doesntRerunTimer);
    Hand->SetTutorialCard(hitCard);
}

void PlayerView::SetOrder(int order) {
    EndTurn();
    // A new bid starts with no tricks taken, and `kNoBid` closes the badge.
    Trick->SetTrick(order, 0);
}

void PlayerView::SetHit(const CardValue& cardValue, CardSuit trumSuit, bool local) {
    EndTurn();
    Hand->SetHit(cardValue, Anchor);
    // The turn ends and the card is played in any case; the message and the balloon are for a
    // Tavik card that is not local.
    if (local || !cardValue.IsTavik()) return;
    TableHost::Current().AddStatusMessage(DescribeOption(cardValue));
    ShowTavikDemand(cardValue, trumSuit);
}

void PlayerView::ShowBalloonOrder(int order) {
    BalloonOrderAnimator->Show(order);
}

void PlayerView::ShowBalloonPhrase(const std::string& receiverName, const std::string& message) {
    // Both balloons open from the same point beside the picture, so the bid has to go before the
    // phrase appears.
    BalloonOrderAnimator->SetDefaultState();
    BalloonPhraseAnimator->Show(receiverName, message);
}

void PlayerView::ShowBalloonPhraseImmutable(const std::string& receiverName, const std::string& message) {
    BalloonOrderAnimator->SetDefaultState();
    BalloonPhraseAnimator->ShowImmutable(receiverName, message);
}

void PlayerView::ShowTavikDemand(const CardValue& cardValue, CardSuit trumpSuit) {
    if (!cardValue.IsTavik() || !NamesSuit(cardValue.Option)) return;
    const CardSuit suit = cardValue.OptionSuit;
    // The order of the tests matters: `Take` is settled before the trump is looked at, so it has
    // one text for trumps and other suits alike. With suit_H as trump, any other option that names
    // suit_H picks the MaxTrump text, and one that names suit_D the plain TakeMax.
    const char* term = !IsPlainSuit(suit)                      ? "StatusChatMessage/TavikOptionNoSuit"
                       : cardValue.Option == TavikOption::Take ? "StatusChatMessage/TavikOptionTake"
                       : suit == trumpSuit                     ? "StatusChatMessage/TavikOptionTakeMaxTrump"
                                                               : "StatusChatMessage/TavikOptionTakeMax";
    ShowBalloonPhraseImmutable({}, Translate(term, SuitText(suit), ColoredSuitSymbol(suit)));
}

void PlayerView::HideBalloonPhrase() {
    BalloonPhraseAnimator->Hide();
}

void PlayerView::HideBalloonPhraseIfImmutable() {
    // An ordinary phrase is left as it is.
    if (BalloonPhraseAnimator->IsImmutable()) HideBalloonPhrase();
}

void PlayerView::ShowBalloonSmile(const Sprite& sprite) {
    SmileView->ShowSmile(sprite);
}

void PlayerView::LaunchUserGiftMessage(const Sprite& sprite, Vec3 source, Vec3 destination) {
    ChatUserGiftAnimator->LaunchMessage(sprite, source, destination);
}

void PlayerView::MinimizeChatsAndShowYourTurnIfNeeded() {
    TableHost::Current().ShowYourTurnIfNeeded();
    TableHost::Current().MinimizeChatsShownBefore(_turnBegan);
}

void PlayerView::MinimizeChatsAndShowYourTurn() {
    TableHost::Current().ShowYourTurn();
    TableHost::Current().MinimizeChats();
}

void PlayerView::BeginTurn(MoveTimes times, const Callback<>& firstWarning, const Callback<>& secondWarning) {
    using std::chrono::milliseconds;
    // The first warning reads this time when it fires, not when it is created, so it gets the
    // start of this turn although the callback was built earlier.
    _turnBegan = App().Time().Time();
    Backlight->Show();
    Timer->Run(milliseconds(times.Time), milliseconds(times.Left), milliseconds(times.Penalty), _isMainPlayer,
               firstWarning, secondWarning);
}

void PlayerView::EndTurn() {
    Backlight->Hide();
    Timer->Stop();
}

std::string PlayerView::DescribeOption(const CardValue& tavik) const {
    // Unlike the label at the seat, the message has the name at full length, but it needs the same
    // escaping.
    const std::string name = Label::Escape(_userItem.Username);
    const CardSuit suit = tavik.OptionSuit;
    // A bot may lead a Tavik card without naming any of the four suits.
    if (NamesSuit(tavik.Option) && !IsPlainSuit(suit)) return Translate("StatusBar/TavikOptionNoSuit", name);
    // An option that names a suit has a plain one from here on, so the suit's text and symbol can
    // be looked up.
    switch (tavik.Option) {
        case TavikOption::PutUnder: return Translate("StatusBar/TavikOptionPutUnder", name);
        case TavikOption::TakeMax:
            return Translate("StatusBar/TavikOptionTakeMax2", name, SuitSymbol(suit), SuitText(suit));
        case TavikOption::Take: return Translate("StatusBar/TavikOptionTake", name, SuitSymbol(suit));
        default: return Translate("StatusBar/TavikOptionPlay", name);
    }
}

}  // namespace tavik
