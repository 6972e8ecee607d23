/*
 * Walks through the main menu and on to the table: rating games, single-player games, the
 * tutorial, free chips, help and top lists. The fixture adds a guest who is not offered the
 * tutorial, a wait for an uncovered table, and the way back to the menu. Journeys tap controls by
 * name, then compare the screen with the managers, the server's state and the number of join
 * requests. Managers and LiveTable belong to the game in use, which is simple here because each
 * journey has a single player.
 */
#include <gmock/gmock.h>

#include "base/Text.h"
#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/SignInState.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/popups/PopupController.h"
#include "devserver/DevServer.h"
#include "devserver/transport/InProcessNetwork.h"
#include "journeys/Journey.h"
#include "rules/GameEnums.h"
#include "table/TavikGame.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

class LobbyJourney : public Journey {
protected:
    /// A guest who needs no tutorial.
    Driver& NewRegular() {
        // NewGuest comes first: it starts the game whose preferences the next line changes.
        Driver& player = NewGuest();
        Managers::Preferences().SetDontShowTutorialMessage(true);
        return player;
    }

    // The scene can be loaded while something still covers it, so each possible cover is waited
    // for as well. One that never appeared counts as gone, which lets rating and single-player
    // games share this.
    static void UntilAtTheTable(Driver& player) {
        player.UntilScene(scenes::kGamePlay);
        for (const char* cover : {"RatingRoom", "LoadingScreen", "LoadingScreenWithoutLoading"})
            player.UntilGone(cover);
    }

    // Needs a live table, so call it only after UntilAtTheTable.
    static void ReturnToTheMenu(Driver& player) {
        LiveTable::Instance()->ExitToMainMenu();
        player.UntilScene(scenes::kMainMenu);
        player.Wait(1);
    }
};

TEST_F(LobbyJourney, ANewcomerDeclinesTheTutorialAndGoesOnToTheRatingGameAskedFor) {
    Driver& player = NewGuest();
    player.Picture("menu-home");
    Go(player, {"Home/Play"});
    player.Picture("menu-select");
    Go(player, {"RatingTab"});
    player.Picture("menu-rating");
    Go(player, {"ShortGame/Play"});
    player.Picture("menu-tutorial-offer");
    // The offer holds the request back. The server must hear of the game only once the tutorial is
    // declined.
    EXPECT_EQ(World.Network().CountOf("/api/rating_game/join"), 0);

    player.Tap("TutorialNewbie/Skip");
    player.Until("RatingRoom/Seat 3/Player");
    player.Picture("menu-waiting");
    player.Until("RatingRoom/Phrase");
    player.Picture("menu-hand-over");
    UntilAtTheTable(player);
    EXPECT_FALSE(LiveTable::Instance()->IsSinglePlayer());
}

TEST_F(LobbyJourney, ARunningRatingGameMustBeRejoinedBeforeAnotherStarts) {
    Driver& player = NewRegular();
    Go(player, {"Home/Play", "RatingTab", "FullGame/Play"});
    UntilAtTheTable(player);
    // Kept to tell a rejoined game from a new one, as both would end at a table.
    const std::string game = Managers::Preferences().GameId();

    player.Restart();
    player.UntilScene(scenes::kMainMenu);
    Go(player, {"Home/Play", "RatingTab"});
    player.Picture("menu-rejoin");
    // While the old game runs, its Rejoin is the only way on, and the button for a new game cannot
    // be pressed.
    EXPECT_THROW(player.Tap("FullGame/Play"), DriveError);
    player.Tap("Rejoin");
    UntilAtTheTable(player);
    EXPECT_EQ(Managers::Preferences().GameId(), game);
}

TEST_F(LobbyJourney, TheSearchCanBeLeftAndSurvivesACutSocket) {
    Driver& player = NewRegular();
    const int chips = World.Server().Person().Chips;
    Go(player, {"Home/Play", "RatingTab", "ShortGame/Play", "RatingRoom/Back"});
    // Long enough for a search that was not really cancelled to bring the room back or take the
    // stake.
    player.Wait(10);
    EXPECT_FALSE(player.Sees("RatingRoom"));
    EXPECT_EQ(World.Server().Person().Chips, chips);

    Go(player, {"ShortGame/Play"});
    // Nothing more is tapped after the cut, so the game has to recover and reach the table by
    // itself.
    World.Network().CutSockets();
    UntilAtTheTable(player);
}

TEST_F(LobbyJourney, EachRefusalOfARatingGameHasItsPopup) {
    Driver& player = NewRegular();
    Go(player, {"Home/Play", "RatingTab"});
    // The server's code picks the popup: 3 gives NoChips, 10 gives ServerMaintenance. The first
    // pair is spelled out because the type of the list is deduced from it.
    for (const auto& [code, popup] : {std::pair{3, "NoChips"}, {10, "ServerMaintenance"}}) {
        World.Network().Break("/api/rating_game/join", {.Status = 422, .Code = code});
        player.Tap("FullGame/Play");
        player.Until(fmt::format("{}/Card", popup));
        // A popup left open would cover the button that the next round taps.
        Popups().HideImmediatelyAllPopups();
    }
    // Without authorization the game must refuse by itself. The count below therefore stays at 2,
    // one join for each code above.
    Managers::SignIn().SetAuthorized(false);
    player.Tap("FullGame/Play");
    player.Until("NoConnection/Card");
    EXPECT_EQ(World.Network().CountOf("/api/rating_game/join"), 2);
}

TEST_F(LobbyJourney, OneMoreGameGoesStraightToTheSearch) {
    Driver& player = NewRegular();
    Managers::Preferences().OneMoreGame = true;
    Managers::Scenes().LoadScene(scenes::kMainMenu);
    player.Until("RatingRoom/Seat 1/Player");
    // The menu uses the wish up when it acts on it, or every later visit would start another
    // search.
    EXPECT_FALSE(Managers::Preferences().OneMoreGame);
    Go(player, {"RatingRoom/Back"});
    // ParseNumber yields an empty optional for text that is no number, so this fails if the label
    // holds a placeholder.
    EXPECT_TRUE(ParseNumber<int>(player.Text("RatingOnline")));
    Go(player, {"RatingTab", "SelectGame/Back", "Home/Play"});
}

TEST_F(LobbyJourney, ASinglePlayerGameIsSetUpLeftAndContinued) {
    Driver& player = NewRegular();
    Go(player, {"Home/Play", "SingleTab"});
    player.Picture("menu-single");
    // Nothing is saved yet, so there is nothing to continue.
    EXPECT_THROW(player.Tap("SavedGame/Continue"), DriveError);
    // Each "Item" is a choice for the name before it, counted from 0: Item 3 of the rules is
    // Negative, Item 0 of the length is the short game, and Item 1 of the opponents is master.
    Go(player,
       {"NewGame/Play", "Singleplayer/Rules", "Item 3", "Singleplayer/Length", "Item 0", "Opponents", "Item 1"});
    player.Picture("menu-single-setup");
    player.Tap("Singleplayer/Start");
    UntilAtTheTable(player);

    UserPreferenceManager& preferences = Managers::Preferences();
    EXPECT_EQ(preferences.SingleplayerGameRules(), GameRules::Negative);
    EXPECT_EQ(preferences.SingleplayerRightBot(), BotType::master);
    EXPECT_TRUE(preferences.SingleplayerShort());
    // The save is not there at once. Leaving earlier could leave nothing to continue.
    player.Until("a saved game", [&] { return preferences.SingleplayerHasSave(); });
    // Copies seat, id and name into text, because the first table is gone by the time the two
    // seatings are compared.
    const auto seating = [] {
        std::vector<std::string> seats;
        for (const int seat : kSeats) {
            const UserItem& user = TavikGame::Instance()->GetPlayer(seat).UserItem();
            seats.push_back(fmt::format("{} {} {}", seat, user.Id, user.Username));
        }
        return seats;
    };
    player.Wait(1);
    const std::vector<std::string> seated = seating();

    ReturnToTheMenu(player);
    Go(player, {"Home/Play", "SingleTab", "NewGame/Play"});
    player.Picture("menu-single-setup-saved");
    // Opening the setup of a new game and backing out must not cost the saved one.
    Go(player, {"Singleplayer/Back", "SavedGame/Continue"});
    player.Picture("menu-loading");
    UntilAtTheTable(player);
    EXPECT_TRUE(LiveTable::Instance()->IsSinglePlayer());
    player.Wait(1);
    EXPECT_EQ(seating(), seated) << "the same players at the same seats";
}

TEST_F(LobbyJourney, TheOfferedTutorialStarts) {
    // A plain guest, since NewRegular has turned off the offer that this journey accepts.
    Driver& player = NewGuest();
    Go(player, {"Home/Play", "SingleTab", "NewGame/Play", "TutorialNewbie/Learn"});
    UntilAtTheTable(player);
    player.Until("the first lesson", [] { return Popups().IsOpen(PopupType::Tutorial); });
    // Accepting the offer settles it just as declining does, so it is not made again.
    EXPECT_TRUE(Managers::Preferences().DontShowTutorialMessage());
}

TEST_F(LobbyJourney, FreeChipsGatherAndAreCollected) {
    Driver& player = NewGuest();
    // Changed on the server alone, and low enough for the refill to be offered.
    World.Server().Person().Chips = 10;
    Go(player, {"Home/Tops", "Top20/Back"});
    // The chips gather over time, hence the long limit of 70.
    player.Until("Refill", 70);
    player.Picture("menu-refill");
    player.Tap("Refill");
    player.Wait(4);
    // Read once after the wait, so that the label is compared with the very number that was
    // checked. The size of the refill is left open; it only has to add to the 10.
    const int chips = World.Server().Person().Chips;
    EXPECT_GT(chips, 10);
    EXPECT_THAT(player.Text("UserProfile"), testing::HasSubstr(std::to_string(chips)));
}

TEST_F(LobbyJourney, TheHelpAndTheTopListsOpenFromHome) {
    Driver& player = NewGuest();
    Go(player, {"Home/Help"});
    player.Picture("help-rules");
    player.Wheel("GameRules/Scroll", 9);
    player.Picture("help-rules-further");
    Go(player, {"GameRules/Tabs/Kinds"});
    player.Picture("help-kinds");
    Go(player, {"GameTypes/Tabs/Leagues"});
    player.Picture("help-leagues");
    Go(player, {"LeaguesDescriptions/Close", "Home/Tops"});

    // Waiting for the last place ensures that the list is filled before the picture is taken.
    player.Until("Top20/Rating/Place 20");
    player.Picture("menu-tops");
    // The daily list shows what was gained, so its best score carries a plus sign.
    EXPECT_THAT(player.Text("Daily/Place 1/Score"), testing::StartsWith("+"));
    Go(player, {"Top20/Back", "Home/Play"});
}

}  // namespace
}  // namespace tavik
