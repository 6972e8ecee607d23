#include "core/scenes/TScenesManager.h"
#include "devserver/transport/InProcessNetwork.h"
#include "drive/Autoplay.h"
#include "engine/Node.h"
#include "journeys/Journey.h"
#include "table/TavikGame.h"
#include "table/deck/DistributionOnAce.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"
#include "table/trick/CardsOnTable.h"

namespace tavik {
namespace {

TavikGame& Game() {
    return *TavikGame::Instance();
}

class OnlineTableJourney : public Journey {
protected:
    Driver& JoinShortGame() {
        Driver& player = NewGuest();
        for (const char* step : {"Home/Play", "RatingTab", "ShortGame/Play", "TutorialNewbie/Skip"}) {
            player.Tap(step);
            player.Wait(0.5);
        }
        player.UntilScene(scenes::kGamePlay, 60);
        return player;
    }
};

TEST_F(OnlineTableJourney, AGameIsPlayedToItsEndThoughTheConnectionKeepsBreaking) {
    Driver& player = JoinShortGame();
    Autoplay hands(player);
    const std::function<bool()> moments[] = {
        [] { return !Game().DistributionOnAce->GetCards().empty(); },
        [] { return Game().Players.front()->Hand->CardsCount() > 0; },
        [&] { return player.Sees("Bid0"); },
        [] { return Game().CardsOnTable->CardsCount() == 2; },
    };
    for (const auto& moment : moments) {
        hands.PlayUntil(moment);
        World.Network().SetOffline(true);
        World.Network().CutSockets();
        player.Until("DisconnectBlock/Veil");
        player.Wait(1);
        player.Picture("table-disconnected");
        World.Network().SetOffline(false);
        player.UntilGone("DisconnectBlock/Veil");
    }
    hands.PlayGame();
    EXPECT_FALSE(Log.Contains("is not applied"));
    player.Until("Podium/ToMenu");
}

TEST_F(OnlineTableJourney, ABotTakesOverFromAPlayerWhoDoesNotMoveAndHandsTheSeatBack) {
    Driver& player = JoinShortGame();
    player.Until("Recover", 180);
    player.Wait(0.5);
    player.Picture("table-missed");
    player.Tap("Recover");
    player.UntilGone("Recover");

    Autoplay hands(player);
    hands.PlayUntil([&] { return hands.PlayableCard() != nullptr; });
    player.Pause();
    player.Wait(2);
    player.Resume();
    player.Until("YourTurn/Banner", 30);
    player.Wait(0.4);
    player.Picture("table-your-turn");
    EXPECT_NE(hands.PlayableCard(), nullptr);
}

}  // namespace
}  // namespace tavik
