/*
 * Plays the game through its interface, with taps and drags sent by `_pilot` and choices drawn
 * from `_dice`. `Move` looks at what is on screen and takes at most one step, returning whether it
 * did. `PlayUntil` repeats it, with a pause after each look, until its goal is reached or the game
 * seems stuck.
 */
#include "drive/Autoplay.h"

#include "base/Algorithms.h"
#include "core/ui/popups/GeneralPopups.h"
#include "core/ui/popups/PopupController.h"
#include "drive/Pilot.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/widgets/Button.h"
#include "table/TavikGame.h"
#include "table/panels/OrderPanel.h"
#include "table/panels/PickTrumpSuitPanel.h"
#include "table/panels/SelectTavikOptionPanel.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

constexpr double kGlanceSeconds = 0.2;
constexpr double kStallSeconds = 180;
/// Several times what the longest game takes.
constexpr int kMostMoves = 600;
/// From a card's centre to the corner that shows in the most crowded hand.
constexpr Vec2 kCardCorner{-38, 50};
constexpr float kDragHeight = 160;

// Names that are handed to `Pilot::Tap`, so they must match the nodes of the panels.
constexpr const char* kTrumpChoices[] = {"Trump-suit_H", "Trump-suit_S", "NoTrumps", "Random"};
constexpr const char* kLeadingOptions[] = {"TakeMax-suit_D", "TakeMax-suit_C", "Take-suit_H", "Take-suit_S"};
constexpr const char* kFollowingOptions[] = {"FollowingOptionPanel/Win", "PutUnder"};

/// Shown, and not fading away.
bool IsOpen(const Component& panel) {
    const auto* content = panel.Owner().GetInChildren<CanvasGroup>();
    return content->Owner().IsActive() && content->BlocksRaycasts;
}

PopupTutorial* OpenTutorialPopup() {
    auto* popup = dynamic_cast<PopupTutorial*>(Popups().GetPopup(PopupType::Tutorial));
    return popup && popup->IsOpen() ? popup : nullptr;
}

}  // namespace

bool Autoplay::Move() {
    _pilot.Use();
    TavikGame* game = TavikGame::Instance();
    if (!game) return false;
    // An open tutorial comes before everything else: even while it cannot be advanced, no bid or
    // card is tried.
    if (OpenTutorialPopup()) return ReadTutorial();
    if (game->IsUserMissed()) {
        _pilot.Tap("Recover");
        // Waits for the button to go, so that the next move does not tap it again.
        _pilot.UntilGone("Recover");
        return true;
    }
    if (Bid(*game) || Choose(*game)) return true;
    const Card* card = PlayableCard();
    if (card) DragToTable(*card);
    return card != nullptr;
}

void Autoplay::PlayUntil(const std::function<bool()>& reached) {
    int moves = 0;
    double idle = 0;
    _pilot.Use();
    while (!reached()) {
        const bool moved = Move();
        moves += moved;
        // Only pauses since the last move add up, so about 900 fruitless looks of 0.2 seconds make
        // a stall. The limit on moves catches a game that keeps moving but never ends.
        idle = moved ? 0 : idle + kGlanceSeconds;
        if (idle > kStallSeconds || moves > kMostMoves) throw DriveError("the game has stalled");
        _pilot.Wait(kGlanceSeconds);
    }
}

void Autoplay::PlayGame() {
    PlayUntil([] {
        const TavikGame* game = TavikGame::Instance();
        const PopupTutorial* lesson = game ? OpenTutorialPopup() : nullptr;
        // A lesson is over when its last panel shows; without an open tutorial, the game itself
        // must be done.
        return lesson ? lesson->LastPanel->IsActive() : game && game->IsGameDone();
    });
}

// Needs a running game, which `Move` has checked. Nothing is picked while any card of the hand is
// animated, since the drag starts from the card's position at that moment.
Card* Autoplay::PlayableCard() {
    _pilot.Use();
    const Cards& hand = TavikGame::Instance()->Players.front()->Hand->GetCards();
    const Cards playable = Filtered(hand, [](const Ref<Card>& card) { return card->IsValid(); });
    const bool settled = !FindIf(hand, [](const Ref<Card>& card) { return card->IsAnimated(); });
    return playable.empty() || !settled ? nullptr : _dice.Pick(playable).Get();
}

// A card centred at (100, 200) is dragged from (62, 250) to (62, 410). Starting at the corner
// avoids grabbing a neighbour that covers the centre.
void Autoplay::DragToTable(const Card& card) {
    const Vec2 corner = card.Owner().Position().XY() + kCardCorner;
    _pilot.DragBetween(corner, corner + Vec2{0, kDragHeight});
}

bool Autoplay::Bid(TavikGame& game) {
    if (!game.OrderPanel->Container->IsActive()) return false;
    const auto allowed = Filtered(game.OrderPanel->Buttons,
                                  [](const Ref<Button>& bid) { return bid->IsEnabled() && bid->IsInteractable(); });
    // An open panel without a usable button is an error at once, not a reason to wait.
    if (allowed.empty()) throw DriveError("the panel allows no bid");
    _pilot.Tap(_dice.Pick(allowed)->Owner().Name());
    return true;
}

bool Autoplay::Choose(TavikGame& game) {
    if (IsOpen(*game.PickTrumpSuitPanel)) {
        _pilot.Tap(_dice.Pick(kTrumpChoices));
    } else if (IsOpen(*game.SelectTavikOptionPanelFirst)) {
        _pilot.Tap(_dice.Pick(kLeadingOptions));
    } else if (IsOpen(*game.SelectTavikOptionPanel)) {
        const bool hinted = game.SelectTavikOptionPanel->TutorialHint->IsActive();
        // While the hint shows, the first option is taken instead of a random one.
        _pilot.Tap(hinted ? kFollowingOptions[0] : _dice.Pick(kFollowingOptions));
    } else {
        return false;
    }
    return true;
}

bool Autoplay::ReadTutorial() {
    // Until the button appears this counts as no move, so `PlayUntil` waits and looks again. The
    // popup must be open, as `Move` ensures.
    if (!OpenTutorialPopup()->CloseButton->IsActive()) return false;
    _pilot.Tap("Tutorial/Next");
    return true;
}

}  // namespace tavik
