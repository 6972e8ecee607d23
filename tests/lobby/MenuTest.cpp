/*
 * Tests the moves between the panels of the main menu, the profile that is pulled in from the
 * side, and what the rating, top list and single player panels show. A test calls a move on the
 * animator or taps a button and then lets time run, because a panel has to finish its move before
 * it is checked. Server answers are prepared before the step that asks for them.
 */
#include "engine/draw/Shape.h"
#include "lobby/MenuFixture.h"
#include "lobby/menu/ProfileMover.h"

namespace tavik {
namespace {

using MenuTest = MenuFixture;

TEST_F(MenuTest, AMoveForwardWaitsItsTurnAndAMoveBackCutsIn) {
    Moves.MainMenuToSelectGame();
    // Comes while the first move is still running and does not open the panel, which is why the
    // same move is asked for again below.
    Moves.SelectGameToSingleplayer();
    Run(0.5);
    EXPECT_FALSE(View.Sees("Singleplayer"));

    Moves.SelectGameToSingleplayer();
    Run(0.1);
    // A move back may interrupt: it takes over after 0.1 s of the forward move. The panel then has
    // to end at x = 0 exactly, not where the two moves met.
    Moves.SingleplayerToSelectGame();
    Run(0.5);
    EXPECT_FALSE(View.Sees("Singleplayer"));
    EXPECT_TRUE(View.Sees("UserProfile"));
    EXPECT_EQ(Moves.SelectGame->AnchoredPosition().x, 0);
}

TEST_F(MenuTest, AnInvitationClearsWhateverIsOpenAndLeadsBackToTheRoomList) {
    Moves.RoomsWaiting = Menu.Canvas.AddChild("Room").SetActive(false);
    Moves.MainMenuToTop20();
    Run(0.5);
    // Nothing has closed Top20 before this call, so the move has to clear it by itself.
    Moves.ShowRoomsWaitingImmediately();
    Run(1);
    EXPECT_TRUE(View.Sees("Room"));
    EXPECT_FALSE(View.Sees("Top20"));

    Moves.RoomsWaitingToLeft();
    Run(1);
    EXPECT_TRUE(View.Sees("RoomsList"));
    Moves.RoomListToSelectGame();
    Run(0.5);
    View.Tap("SelectGame/Back");
    Run(0.5);
    // This tap is a check too, since Tap throws when its button cannot be tapped.
    View.Tap("Home/Play");
}

TEST_F(MenuTest, TheProfileIsTappedOrPulledPastAThirdOfItsWay) {
    // Gives the drags and the tap below something to hit, which is why it has to take raycasts.
    Moves.UserProfile->AddChild("Strip").Place(align::Right, {}, {327, 700}).Add<Shape>().RaycastTarget = true;
    const auto pull = [this](float pixels) {
        View.Drag("Strip", {pixels, 0});
        Run(0.5);
        return Menu.Profile.IsOpen();
    };
    // The threshold lies between 300 and 360 pixels in both directions. From closed, 300 falls
    // back and 360 opens; from open, -300 stays open and -360 closes.
    EXPECT_FALSE(pull(300));
    EXPECT_TRUE(pull(360));
    EXPECT_EQ(Moves.UserProfile->AnchoredPosition().x, 0);
    EXPECT_TRUE(pull(-300));
    EXPECT_FALSE(pull(-360));
    View.Tap("Strip");
    EXPECT_TRUE(Menu.Profile.IsOpen());
}

TEST_F(MenuTest, TheRatingButtonsWaitForWordOfARunningGame) {
    Server->Answer("/api/users/current_online", R"({"rating_games_count": 3})");
    View.Tap("Home/Play");
    View.Tap("RatingTab");
    // No reply about a running game has been prepared here, so the button has to refuse the tap.
    EXPECT_THROW(View.Tap("FullGame/Play"), DriveError);
    // The 3 games of the answer are shown as 12, which is four for each game.
    EXPECT_EQ(View.Text("RatingOnline"), "12");
}

TEST_F(MenuTest, TheTopListsKeepTheirFirstReplyAndForgiveAMissingScore) {
    // Each player is turned into a string first, so the lists hold JSON text and not objects. Two
    // users share a list of one score: the first reads +40 and the second falls back to 0.
    const auto answer = [this](std::string_view name) {
        const Json player = Json::Object({{"username", name}}).ToString();
        const Json daily = Json::Object({{"started_at", "2026-06-01T00:00:00"},
                                         {"finished_at", "2026-06-02T00:00:00"},
                                         {"user_list", Json::Array({player, player})},
                                         {"score_list", Json::Array({40})}});
        const Json tops =
            Json::Object({{"rating_top_20", Json::Array({player})}, {"temporary_tops", Json::Array({daily})}});
        Server->Answer("/api/top", Json::Object({{"data", tops}}).ToString());
        Moves.MainMenuToTop20();
        Run(0.6);
    };
    answer("Ann");
    EXPECT_EQ(View.Text("Daily/Place 1/Score"), "+40");
    EXPECT_EQ(View.Text("Daily/Place 2/Score"), "0");
    EXPECT_TRUE(View.Sees("Monthly/Empty"));

    Moves.Top20ToMainMenu();
    Run(0.6);
    // This reply must not reach the screen: the list still says Ann from the first one.
    answer("Bob");
    EXPECT_EQ(View.Text("Rating/Place 1/Name"), "Ann");
    EXPECT_FALSE(View.Sees("Rating/Place 2"));
}

TEST_F(MenuTest, TheSinglePlayerSetUpOffersToContinueOnlyASavedGame) {
    UserPreferenceManager& preferences = Managers::Preferences();
    for (const char* button : {"Home/Play", "SingleTab", "NewGame/Play"}) {
        View.Tap(button);
        Run(0.6);
    }
    EXPECT_TRUE(View.Sees("Singleplayer/Start"));
    EXPECT_FALSE(View.Sees("Singleplayer/Continue"));

    // A game saved meanwhile, as the game scene does.
    preferences.SetSingleplayerHasSave(true);
    // Leaving the panel and opening it again is what makes it notice the new flag.
    View.Tap("Singleplayer/Back");
    Run(0.6);
    View.Tap("NewGame/Play");
    Run(0.6);
    View.Tap("Singleplayer/Continue");
    EXPECT_TRUE(preferences.SingleplayerEnabled());
    EXPECT_TRUE(preferences.SingleplayerHasSave());
    EXPECT_EQ(preferences.SingleplayerGameOptions(), "continue");
}

}  // namespace
}  // namespace tavik
