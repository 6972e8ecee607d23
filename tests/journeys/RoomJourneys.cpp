/*
 * Takes one or two players through custom rooms: creating, listing, pass codes, invitation links,
 * confirming and the launch into a game. Many journeys let an owner open a room, share its link
 * and then have a second guest follow that link at an awkward moment, such as during a launch, a
 * loading screen or a delayed answer. Network().Break alters the answer to one coming request, and
 * Inject delivers a room message as if the server had sent it. Managers, Popups and RoomView are
 * globals that speak for the player driven last, so the order of calls matters when two are
 * present.
 */
#include "base/Text.h"
#include "core/GameSettings.h"
#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/PurchaseEvents.h"
#include "core/device/DeepLinkManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/popups/PopupController.h"
#include "devserver/DevServer.h"
#include "devserver/channels/AutoRoom.h"
#include "devserver/channels/CustomRoom.h"
#include "devserver/transport/InProcessNetwork.h"
#include "journeys/Journey.h"
#include "lobby/rooms/RoomView.h"
#include "lobby/waiting/AutoRoomPrepare.h"

namespace tavik {
namespace {

constexpr const char* kCreate = "/api/custom_game/create";
constexpr const char* kList = "/api/custom_game/list_all_2";
// The rows of the stand-in server's own rooms.
constexpr const char* kOpenRoom = "RoomsList/Cell 0";
// These positions hold while no other room heads the list. With an owner's room on top each row
// moves down by one, so this one becomes Cell 3.
constexpr const char* kLockedRoom = "RoomsList/Cell 2";
constexpr const char* kDearRoom = "RoomsList/Cell 3";

class RoomJourney : public Journey {
protected:
    // The card closes by itself at the fourth digit, so code has to complete whatever has been
    // keyed already; otherwise the wait for it to go fails.
    static void KeyIn(Driver& player, std::string_view code) {
        for (const char digit : code) player.Tap(fmt::format("NewRoomPass/Key {}", digit));
        player.UntilGone("NewRoomPass/Card");
    }

    static void OpenList(Driver& player) { Go(player, {"Home/Play", "RoomsTab", "Browse"}); }

    // Waits for an exact number of players: for 2, seat 2 is taken and seat 3 is empty. A full
    // room of 4 has no next seat to look at.
    static void UntilSeated(Driver& player, int players) {
        player.Until(fmt::format("RoomView/Seat {}/Player", players));
        if (players < 4) player.Until(fmt::format("RoomView/Seat {}/Empty", players + 1));
        player.Wait(0.6);
    }

    // The pause lets the screen behind the room settle before it is checked or pictured.
    static void UntilOut(Driver& player) {
        player.UntilGone("RoomView");
        player.Wait(0.6);
    }

    // Returns the text that the invitation handed to the device for sharing, which is the latest
    // one in its list.
    static std::string LinkOf(Driver& player) {
        player.Tap("RoomView/Invite");
        return player.Device().SharedTexts.back();
    }

    /// The first player, with a premium profile, at the creation form.
    Driver& NewOwner() {
        // Without hosted rooms the owner's room is the only one, which OnlyRoom() and the first
        // row of the list rely on. Journeys that need other rooms switch them on again after the
        // owner's room exists.
        World.Server().State().Options.HostedRooms = false;
        Driver& owner = NewGuest();
        World.Server().Person().PaidGroup = static_cast<int>(ProfileType::premium);
        // The paid group was changed on the server after the sign-in, and the client learns of it
        // by starting again.
        owner.Restart();
        owner.UntilScene(scenes::kMainMenu);
        Go(owner, {"Home/Play", "RoomsTab", "OwnRoom/Create"});
        return owner;
    }

    // Leaves the owner alone in a locked room. A guest who follows its link is seated without
    // being asked for the code.
    Driver& NewOwnerInRoom(std::string_view code) {
        Driver& owner = NewOwner();
        Go(owner, {"ChoosePass"});
        KeyIn(owner, code);
        owner.Tap("RoomsCreate/Create");
        UntilSeated(owner, 1);
        return owner;
    }

    // The first custom room on the server. It is the owner's even where hosted rooms are switched
    // on later, because the owner's was there before them.
    const devserver::CustomRoom& OnlyRoom() { return *World.Server().State().Rooms.All<devserver::CustomRoom>().at(0); }
};

TEST_F(RoomJourney, TwoPlayersMeetByPassCodeConfirmAndReachTheSameTable) {
    Driver& owner = NewOwner();
    owner.Tap("RoomName");
    owner.Type("Пятничная игра");
    Go(owner, {"RoomsCreate/Length", "Length List/Item 0", "RoomsCreate/Bet"});
    owner.Picture("rooms-bets");
    EXPECT_FALSE(owner.Sees("Bet List/Item 2000"));
    // Keys 9 and 1 and deletes the 1, so the 073 keyed below completes the code 9073.
    Go(owner, {"Bet List/Item 200", "ChoosePass", "NewRoomPass/Key 9", "NewRoomPass/Key 1", "NewRoomPass/Delete"});
    owner.Picture("rooms-pad");
    KeyIn(owner, "073");
    owner.Picture("rooms-form");
    owner.Tap("RoomsCreate/Create");
    UntilSeated(owner, 1);
    // The name is cut to twelve characters, counting the space.
    EXPECT_EQ(owner.Text("RoomView/Title"), "«Пятничная иг»");
    EXPECT_EQ(owner.Text("RoomView/Bet"), "200");
    EXPECT_TRUE(owner.Text("RoomView/Description").ends_with(" 9073"));
    EXPECT_TRUE(OnlyRoom().GameTerms().Short);

    Driver& guest = NewGuest({.Seed = 2});
    OpenList(guest);
    Go(guest, {kOpenRoom});
    KeyIn(guest, "9073");
    UntilSeated(guest, 2);
    EXPECT_FALSE(guest.Sees("RoomView/Kick"));
    guest.Tap("RoomView/Confirm");
    guest.Until("WaitingForOthers");
    guest.Wait(0.3);
    guest.Picture("rooms-waiting-guest");
    owner.Wait(0.3);
    owner.Picture("rooms-waiting");
    // The cover for waiting belongs to the player who has confirmed; the owner has seen the guest
    // confirm but has not done so yet.
    EXPECT_FALSE(owner.Sees("WaitingForOthers"));

    owner.Tap("RoomView/Confirm");
    guest.Until("RoomView/LaunchCover");
    guest.Wait(2.2);
    guest.Picture("rooms-hand-over");
    owner.UntilScene(scenes::kGamePlay);
    // Read while the owner is the player in use. After the next call on guest, the same expression
    // reads the guest's preferences.
    const std::string game = Managers::Preferences().GameId();
    guest.UntilScene(scenes::kGamePlay);
    guest.UntilGone("RoomView");
    EXPECT_EQ(Managers::Preferences().GameId(), game);
    EXPECT_FALSE(LiveTable::Instance()->IsSinglePlayer());
    // Both players keyed the code in, and it must not have reached the log.
    EXPECT_FALSE(Log.Contains("9073"));

    guest.Restart();
    guest.UntilScene(scenes::kMainMenu);
    OpenList(guest);
    guest.Picture("rooms-own-game");
    // The game goes on without the restarted guest, and the list leads back into the same one.
    guest.Tap("Cell 0/InGame");
    guest.UntilScene(scenes::kGamePlay);
    EXPECT_EQ(Managers::Preferences().GameId(), game);
}

TEST_F(RoomJourney, AnInvitedPlayerIsKickedComesBackAndLeavesWhenTheRoomCloses) {
    Driver& owner = NewOwnerInRoom("4821");
    const std::string link = LinkOf(owner);
    Driver& guest = NewGuest({.Seed = 2});
    // One link serves twice in this journey: being kicked does not bar the guest from coming back
    // with it.
    guest.OpenLink(link);
    UntilSeated(guest, 2);

    owner.Tap("RoomView/Kick");
    UntilOut(guest);
    EXPECT_TRUE(guest.Sees("RoomsList"));
    UntilSeated(owner, 1);

    guest.OpenLink(link);
    UntilSeated(guest, 2);
    // The owner's leaving closes the room, which puts the guest out as well.
    owner.Tap("RoomView/Back");
    UntilOut(owner);
    EXPECT_TRUE(owner.Sees("RoomsCreate"));
    UntilOut(guest);
    guest.Picture("rooms-empty");
    EXPECT_TRUE(guest.Reads(Translate("Rooms/Join/Empty")));
    // Person(1) is the guest. After two stays in the room the chips on the device must agree with
    // those on the server.
    EXPECT_EQ(Managers::Preferences().UserRating().Chips(), World.Server().Person(1).Chips);
    Go(guest, {"RoomsList/Back"});
    EXPECT_TRUE(ParseNumber<int>(guest.Text("RatingOnline")));
    Go(guest, {"Back"});
    EXPECT_TRUE(guest.Sees("Home/Play"));
}

TEST_F(RoomJourney, ALinkWaitsForTheSignInAndTakesThePlayerOutOfAGame) {
    const std::string link = LinkOf(NewOwnerInRoom("4821"));
    // The link is there from the start, before the guest has signed in, and must still be followed
    // afterwards.
    Driver& guest = NewGuest({.Seed = 2, .Link = link});
    UntilSeated(guest, 2);
    guest.Tap("RoomView/Back");
    UntilOut(guest);

    Go(guest, {"RoomsList/Back", "Back", "Home/Tutorial"});
    guest.UntilScene(scenes::kGamePlay);
    guest.Wait(2);
    guest.OpenLink(link);
    guest.UntilScene(scenes::kMainMenu);
    UntilSeated(guest, 2);
    // The invitation is used up once followed, so it cannot pull the player into the room again
    // later.
    EXPECT_FALSE(Managers::DeepLink().HasInviteData());
}

// The table turns straight back, so the new menu is built while the old waiting screen is still sliding through.
TEST_F(RoomJourney, ALinkDuringEitherHandOverLeadsToItsRoom) {
    const std::string link = LinkOf(NewOwnerInRoom("4821"));
    World.Server().State().Options.HostedRooms = true;
    Driver& guest = NewGuest({.Seed = 2});
    // The launch is too far along to stop, so the guest reaches the table first and returns to the
    // menu from there. The wait comes before the seats are checked, so that a room lost to the old
    // screen's late exit would be noticed.
    const auto followLink = [&] {
        guest.OpenLink(link);
        guest.UntilScene(scenes::kGamePlay);
        guest.UntilScene(scenes::kMainMenu);
        guest.Wait(4);
        UntilSeated(guest, 2);
    };
    AskForShortGame(guest);
    guest.Until("the launch", [] { return AutoRoomPrepare::Instance()->IsLaunching(); });
    followLink();

    guest.Tap("RoomView/Back");
    UntilOut(guest);
    // The hosted open room, one row down because the owner's room heads the list. Two players sit
    // there already, so the guest makes three.
    guest.Tap("RoomsList/Cell 1");
    UntilSeated(guest, 3);
    guest.Tap("RoomView/Confirm");
    guest.Until("the launch", [] { return RoomView::Instance()->IsLaunching(); });
    followLink();
}

// The progress bar covers the menu for longer than the check after a link waits.
TEST_F(RoomJourney, ALinkWhileTheLoadingScreenCoversTheMenuLeadsToItsRoom) {
    const std::string link = LinkOf(NewOwnerInRoom("4821"));
    Driver& guest = NewGuest({.Seed = 2});
    Go(guest, {"Home/Play", "SingleTab", "NewGame/Play"});
    guest.Tap("TutorialNewbie/Learn");
    // Places the link after the press that starts loading and before the game scene is there.
    guest.Wait(0.3);
    guest.OpenLink(link);
    guest.UntilScene(scenes::kGamePlay);
    guest.UntilScene(scenes::kMainMenu);
    UntilSeated(guest, 2);
    EXPECT_FALSE(Managers::DeepLink().HasInviteData());
}

TEST_F(RoomJourney, ALinkLeavesAnotherRoomButNotItsOwnAndAMalformedOneIsIgnored) {
    const std::string link = LinkOf(NewOwnerInRoom("4821"));
    World.Server().State().Options.HostedRooms = true;
    Driver& guest = NewGuest({.Seed = 2});
    const int chips = World.Server().Person(1).Chips;
    OpenList(guest);
    guest.Tap("RoomsList/Cell 1");
    UntilSeated(guest, 3);
    const std::string first = RoomView::Instance()->RoomId();

    // The data cannot be read as an invitation, so the guest must stay in the room already joined.
    guest.OpenLink(Managers::Settings().InviteLinkBase + "/invite?data=%%%");
    guest.Wait(2);
    EXPECT_EQ(RoomView::Instance()->RoomId(), first);

    guest.OpenLink(link);
    UntilSeated(guest, 2);
    EXPECT_NE(RoomView::Instance()->RoomId(), first);
    // Only the bet of the present room is missing: leaving the first room must have given back
    // whatever was staked there.
    EXPECT_EQ(World.Server().Person(1).Chips, chips - OnlyRoom().GameTerms().Bet);

    guest.Tap("RoomView/Confirm");
    // Following the link to the room one is already in must not seat the player anew, which would
    // lose the confirmation.
    guest.OpenLink(link);
    guest.Wait(2.5);
    EXPECT_TRUE(guest.Sees("WaitingForOthers"));
}

TEST_F(RoomJourney, ALinkLeavesNoHalfKeyedPassCodeOverItsRoom) {
    const std::string link = LinkOf(NewOwnerInRoom("4821"));
    World.Server().State().Options.HostedRooms = true;
    Driver& guest = NewGuest({.Seed = 2});
    OpenList(guest);
    // Below the owner's room, which now heads the list.
    Go(guest, {"RoomsList/Cell 3", "NewRoomPass/Key 1"});
    guest.OpenLink(link);
    UntilSeated(guest, 2);
    EXPECT_FALSE(guest.Sees("NewRoomPass/Card"));
    EXPECT_TRUE(guest.Text("RoomView/Description").ends_with(" 4821"));
    EXPECT_EQ(RoomView::Instance()->RoomId(), std::to_string(OnlyRoom().Id()));
}

TEST_F(RoomJourney, ARoomCreatedWhileALinkIsFollowedWaitsInTheList) {
    const std::string link = LinkOf(NewOwnerInRoom("4821"));
    const std::string invited = std::to_string(OnlyRoom().Id());
    Driver& other = NewGuest({.Seed = 2});
    // As in NewOwner, the paid group is set on the server and a restart makes it known to the
    // client.
    World.Server().Person(1).PaidGroup = static_cast<int>(ProfileType::premium);
    other.Restart();
    other.UntilScene(scenes::kMainMenu);
    Go(other, {"Home/Play", "RoomsTab", "OwnRoom/Create"});
    // The room is created, but the answer is held back until the link has been followed.
    World.Network().Break(kCreate, {.Delay = 3});
    other.Tap("RoomsCreate/Create");
    other.OpenLink(link);
    UntilSeated(other, 2);
    // Outlasts the delayed answer, which must not put the new room in place of the invited one.
    other.Wait(3);
    EXPECT_EQ(RoomView::Instance()->RoomId(), invited);
    EXPECT_TRUE(other.Text("RoomView/Description").ends_with(" 4821"));
    UntilSeated(other, 2);

    other.Tap("RoomView/Back");
    UntilOut(other);
    // The room created meanwhile is not lost: it stands first in the list as one of the player's
    // own.
    EXPECT_TRUE(other.Sees("RoomsList/Cell 0/InGame"));
}

TEST_F(RoomJourney, ASearchAnsweredAfterALinkIsGivenUp) {
    const std::string link = LinkOf(NewOwnerInRoom("4821"));
    const std::string invited = std::to_string(OnlyRoom().Id());
    Driver& guest = NewGuest({.Seed = 2});
    // Delays the answer to the search, so that it arrives when the guest already sits in the
    // invited room.
    World.Network().Break("/api/rating_game/join", {.Delay = 3});
    AskForShortGame(guest);
    guest.OpenLink(link);
    UntilSeated(guest, 2);
    guest.Wait(3);
    EXPECT_EQ(RoomView::Instance()->RoomId(), invited);
    EXPECT_FALSE(guest.Sees("RatingRoom"));
    for (const devserver::AutoRoom* search : World.Server().State().Rooms.All<devserver::AutoRoom>()) {
        // Checked on the server too: a search merely hidden on screen would still hold a seat for
        // this player. SeatOf gives 0 for someone without one.
        EXPECT_EQ(search->SeatOf(World.Server().Person(1)), 0);
    }
}

TEST_F(RoomJourney, AWrongCodeOrTooFewChipsKeepThePlayerOutAndACutSocketDoesNot) {
    Driver& player = NewGuest();
    OpenList(player);
    player.Picture("rooms-list");
    // The dear room is refused for lack of chips before any room opens; the locked one then asks
    // for its code.
    Go(player, {kDearRoom, "NoChips/Close", kLockedRoom});
    player.Picture("rooms-enter-code");
    KeyIn(player, "1111");
    player.Until("RoomJoinError/Message");
    UntilOut(player);
    player.Picture("rooms-wrong-code");
    EXPECT_EQ(player.Text("RoomJoinError/Message"), Translate("Popup/RoomJoinError/Code1"));
    Go(player, {"RoomJoinError/Ok"});

    // The list cannot be fetched this time, and the rows already shown must remain usable for the
    // next tap.
    World.Network().Break(kList, {.Status = 500});
    Go(player, {"Refresh", kLockedRoom});
    KeyIn(player, "1234");
    UntilSeated(player, 3);
    // The network itself stays up, so the client can connect again during the wait, and confirming
    // must still work.
    World.Network().CutSockets();
    player.Wait(8);
    player.Tap("RoomView/Confirm");
    player.UntilScene(scenes::kGamePlay);
}

TEST_F(RoomJourney, OfTheOtherRefusalsOfAJoinOnlyThoseWithWordsAreShown) {
    Driver& player = NewGuest();
    OpenList(player);
    int popupsShown = 0;
    int lists = World.Network().CountOf(kList);
    // Counts each popup at the moment it is shown, which also catches one that closes again before
    // the screen is looked at.
    Popups().Showing.Subscribe(Popups(), [&] { ++popupsShown; });
    // Pairs a refusal code with the button its popup offers, if it has a popup. Code 6 comes last
    // because its button leads away to the shop.
    for (const auto& [code, button] : {std::pair{5, "Ok"}, {7, ""}, {6, "ToStore"}}) {
        SCOPED_TRACE(code);
        player.Tap(kOpenRoom);
        player.Until("RoomView/Player");
        // The message is addressed by the id of the current room, so the player has to be inside
        // before it is made up.
        World.Network().Inject(fmt::format(
            R"({{"topic": "custom_room:{}", "payload": {{"response": {{"type": "join_result", "join_result": {{"code": {}}}}}}}}})",
            RoomView::Instance()->RoomId(), code));
        UntilOut(player);
        ASSERT_EQ(player.Sees("RoomJoinError/Card"), *button != '\0');
        // Not even opened and closed at once, which would play its sound; the list, fetched again, tells.
        EXPECT_EQ(std::exchange(popupsShown, 0), *button != '\0' ? 1 : 0);
        // Each refusal must cause exactly one new fetch of the list, so the count is taken anew
        // for the next round.
        EXPECT_EQ(World.Network().CountOf(kList), lists + 1);
        lists = World.Network().CountOf(kList);
        if (*button) player.Picture(fmt::format("rooms-refused-{}", code));
        if (*button) Go(player, {fmt::format("RoomJoinError/{}", button).c_str()});
    }
    EXPECT_TRUE(Popups().IsOpen(PopupType::Shop));
}

TEST_F(RoomJourney, OwnGamesAndRoomsComeFirstAndTwoOfThemCloseTheRest) {
    Driver& player = NewGuest();
    // The player's own room 2 also appears among the general rooms below. It must be listed once:
    // three entries give two rows.
    const std::string mine =
        fmt::format(R"({{"id": "2", "passcode": true, "players": [{{"id": "{}", "league": "gold"}}]}})",
                    Managers::Preferences().UserRating().Id);
    const auto show = [&](std::string_view games) {
        const std::string rooms = R"({"id": "2"}, {"id": "3", "gametype": 77, "passcode": "7351"})";
        // A made-up answer serves one request, so it is set anew before each Refresh.
        World.Network().Break(
            kList, {.Body = fmt::format(R"({{"member_games": [{}], "member_rooms": [{}], "rooms": [{}]}})", games, mine,
                                        rooms)});
        Go(player, {"Refresh"});
    };
    OpenList(player);
    show("");
    EXPECT_TRUE(player.Sees("Cell 0/InGame"));
    EXPECT_EQ(player.Text("Cell 1/Name"), Translate("MainMenu/RoomJoin/NoName"));
    EXPECT_FALSE(player.Sees("Cell 2"));
    EXPECT_FALSE(player.Sees("Inactive"));

    show(R"({"id": "1", "server": "gameplay"})");
    // The game and the room together make two of the player's own, which closes the remaining room
    // to them.
    EXPECT_TRUE(player.Sees("Cell 2/Inactive"));
    EXPECT_FALSE(Log.Contains("7351"));
    player.Tap("RoomsList/Cell 1");
    // The room is marked as locked, but its own member is not asked for the code again.
    EXPECT_FALSE(Popups().IsOpen(PopupType::NewRoomPass));
    EXPECT_EQ(RoomView::Instance()->RoomId(), "2");
}

TEST_F(RoomJourney, NothingTheRoomSaysAfterTheStartUndoesTheLaunch) {
    Driver& player = NewGuest();
    OpenList(player);
    player.Tap(kOpenRoom);
    UntilSeated(player, 3);
    player.Tap("RoomView/Confirm");
    player.Until("the launch", [] { return RoomView::Instance()->IsLaunching(); });
    // Both messages arrive when the launch has begun and neither may take the player back to the
    // waiting room.
    for (const char* type : {"update_room", "stop_game"}) {
        World.Network().Inject(fmt::format(
            R"({{"topic": "custom_room:{}", "payload": {{"type": "command", "command": {{"type": "{}"}}}}}})",
            RoomView::Instance()->RoomId(), type));
    }
    player.Wait(1);
    // Proves that the stop was received and handled, so the cover seen next is not there merely
    // because nothing arrived.
    EXPECT_TRUE(Log.Contains("RoomView.OnGameStop"));
    EXPECT_TRUE(player.Sees("LaunchCover"));
    player.UntilScene(scenes::kGamePlay);
}

TEST_F(RoomJourney, CreatingNeedsAPaidProfileAndEachRefusalHasItsPopup) {
    Driver& player = NewGuest();
    Go(player, {"Home/Play", "RoomsTab"});
    player.Picture("rooms-tab");
    Go(player, {"CreateLocked", "NoProfile/Close"});
    // A failed purchase of the right product and a successful one of another must both leave the
    // lock in place.
    Managers::Purchases().OnProductPurchased.Raise(false, 0, "premium_profile");
    Managers::Purchases().OnProductPurchased.Raise(true, 0, "coffee_cup");
    player.Wait(1);
    EXPECT_TRUE(player.Sees("CreateLocked"));
    Popups().HideImmediatelyAllPopups();
    Managers::Purchases().OnProductPurchased.Raise(true, 0, "premium_profile");
    player.UntilGone("CreateLocked", 1);
    Popups().HideImmediatelyAllPopups();

    Go(player, {"OwnRoom/Create"});
    // The answers are made up, so the popup depends on the code alone and not on the player's real
    // chips or games.
    for (const auto& [code, popup] : {std::pair{3, PopupType::NoChips},
                                      {4, PopupType::NoProfile},
                                      {5, PopupType::ToManyGames},
                                      {10, PopupType::ServerMaintenance}}) {
        World.Network().Break(kCreate, {.Status = 422, .Code = code});
        Go(player, {"RoomsCreate/Create"});
        EXPECT_TRUE(Popups().IsOpen(popup)) << code;
        // Clears the screen so that the next round cannot pass on a popup left open by this one.
        Popups().HideImmediatelyAllPopups();
    }

    // A blank name gives way to the player's own, and a pass code can be taken back.
    World.Server().Person().PaidGroup = static_cast<int>(ProfileType::premium);
    player.Tap("RoomName");
    player.Type("   ");
    Go(player, {"ChoosePass"});
    KeyIn(player, "5555");
    Go(player, {"ClearPass", "RoomsCreate/Create"});
    UntilSeated(player, 1);
    EXPECT_EQ(player.Text("RoomView/Title"), "«" + Managers::Preferences().UserRating().Username() + "»");
    // The code was taken back before creating, so the room must not show it anywhere.
    EXPECT_FALSE(player.Reads("5555"));
}

}  // namespace
}  // namespace tavik
