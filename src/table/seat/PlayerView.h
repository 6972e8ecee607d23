#pragma once

#include <string>

#include "base/Geometry.h"
#include "core/Anchor.h"
#include "engine/Component.h"
#include "rules/CardValue.h"
#include "rules/UserItem.h"

namespace tavik {

class BalloonOrderAnimator;
class BalloonPhraseAnimator;
class Button;
class ChatUserGiftAnimator;
class FilledTimer;
class Image;
class Label;
class PlayerBacklight;
class PlayerHand;
class PlayerSmileView;
class PlayerTrick;
class SpriteNormalizer;

/// The clock of one turn, in milliseconds.
struct MoveTimes {
    int Time = 0;
    int Left = 0;
    /// Extra time that the seat still has.
    int Penalty = 0;
};

/// One seat: the player's picture, name and league, the bid badge, the move timer, the balloons and the hand.
class PlayerView : public Component {
public:
    tavik::Anchor Anchor = tavik::Anchor::Bot;
    Ref<SpriteNormalizer> Avatar;
    Ref<Node> OfflineLock;
    Ref<Image> LeagueFrame, LeagueMark;
    Ref<Label> ScreenNameText;
    Ref<PlayerHand> Hand;
    Ref<FilledTimer> Timer;
    Ref<PlayerBacklight> Backlight;
    Ref<PlayerTrick> Trick;
    Ref<tavik::BalloonOrderAnimator> BalloonOrderAnimator;
    Ref<tavik::BalloonPhraseAnimator> BalloonPhraseAnimator;
    Ref<tavik::ChatUserGiftAnimator> ChatUserGiftAnimator;
    Ref<PlayerSmileView> SmileView;
    /// Where gifts to this seat land.
    Ref<Node> UserGiftDestination;
    Ref<Button> OpenProfileButton;

    void Init();
    /// Empties the seat of everything that belongs to a deal. The player and the phrase balloon stay.
    void SetDefaultState();

    const tavik::UserItem& UserItem() const { return _userItem; }
    void SetUserInfo(const tavik::UserItem& item, bool isMainPlayer, bool isSinglePlayer);
    void SetOnline(bool value);
    void SetScore(int score);
    void UpdateUsername();
    void OpenProfile();

    // The seat's turn begins...
    void GoPickSuit(MoveTimes times);
    void GoOrder(MoveTimes times);
    void GoHit(bool isMainPlayer, const CardList& tricksAvailable, MoveTimes times);
    void GoHitTutorial(bool doesntRerunTimer);
    void GoHitTutorial(bool doesntRerunTimer, const CardValue& hitCard);
    // ...and ends.
    void SetOrder(int order);
    /// A `local` card is the player's own, shown before the server has answered; its option is not announced yet.
    void SetHit(const CardValue& cardValue, CardSuit trumSuit, bool local);

    void ShowBalloonOrder(int order);
    void ShowBalloonPhrase(const std::string& receiverName, const std::string& message);
    void ShowBalloonPhraseImmutable(const std::string& receiverName, const std::string& message);
    /// The lasting balloon of a Tavik card that demands a suit. Any other card has none.
    void ShowTavikDemand(const CardValue& cardValue, CardSuit trumpSuit);
    void HideBalloonPhrase();
    void HideBalloonPhraseIfImmutable();
    void ShowBalloonSmile(const Sprite& sprite);
    void LaunchUserGiftMessage(const Sprite& sprite, Vec3 source, Vec3 destination);

    // The two warnings of the own turn's timer.
    void MinimizeChatsAndShowYourTurnIfNeeded();
    void MinimizeChatsAndShowYourTurn();

private:
    void BeginTurn(MoveTimes times, const Callback<>& firstWarning = {}, const Callback<>& secondWarning = {});
    void EndTurn();
    std::string DescribeOption(const CardValue& tavik) const;

    tavik::UserItem _userItem;
    int _score = 0;
    bool _avatarLoaded = false;
    bool _isMainPlayer = false;
    /// In game seconds.
    double _turnBegan = 0;
};

}  // namespace tavik
