/*
 * Drives the profile, its settings, boosters, gifts and the hall of fame as a player would, and
 * compares three views of one account: the screen, the profile stored on the device and the
 * account on the server. Journeys often write to the server's account directly and then refresh,
 * because the client learns of such a change only by reading it again. Failures and late answers
 * are arranged with Network().Break just before the request they are meant for.
 */
#include "accounts/profile/UserProfileMenu.h"
#include "core/Managers.h"
#include "core/audio/AudioManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/popups/PopupController.h"
#include "devserver/accounts/Shop.h"
#include "devserver/transport/InProcessNetwork.h"
#include "engine/Localization.h"
#include "engine/draw/Image.h"
#include "journeys/Journey.h"
#include "platform/graphics/Picture.h"
#include "platform/storage/Files.h"

namespace tavik {
namespace {

class Profiles : public Journey {
protected:
    // The server's own account by reference: writing to it skips the client and its requests, and
    // reading it shows what the server accepted.
    devserver::Account& Me() { return World.Server().Person(); }

    // Makes the client read the account again after a journey has changed it on the server. Use()
    // comes first because the menu and the managers are reached through globals, which must belong
    // to this player.
    void Refresh(Driver& player) {
        player.Use();
        UserProfileMenu::Refresh();
        player.Wait(0.2);
    }

    // Taps and then lets the movement settle, so that the caller can check or picture the screen
    // at once. Where the timing between presses matters, the journeys call Tap directly.
    void Open(Driver& player, std::string_view control) {
        player.Tap(control);
        player.Wait(0.7);
    }

    // The profile as the device keeps it, which may differ from Me() while a request is under way
    // or after one has failed.
    UserRating Stored(Driver& player) {
        player.Use();
        return Managers::Preferences().UserRating();
    }
};

TEST_F(Profiles, TheOwnProfileShowsStandingAchievementsAndGifts) {
    Driver& player = NewGuest();
    Open(player, "Strip/Me");
    player.Picture("profile-new");
    EXPECT_TRUE(player.Sees("NoGifts"));

    Me().Ladder = {.Rung = 16, .Rating = 1664, .Change = 30};
    // Counts of first to last places: 3 wins in 3 + 2 + 2 + 1 = 8 games make 37.5%, shown below as
    // 38%.
    Me().Places = {3, 2, 2, 1};
    Me().Feats = {{"wins", 3}, {"games", 8}, {"two taviks", 4}, {"promotions", 16}, {"zero bids", 7}};
    for (const char* gift : {"gift_rose", "gift_cake", "gift_wine", "gift_teddy", "gift_clover", "gift_coffee"}) {
        SendGift(World.Server().State(), *World.Server().State().Players.Find(1), {gift, Me().Id, 1});
    }
    Refresh(player);
    player.Wait(1);
    player.Picture("profile");
    EXPECT_EQ(player.Text("WinRateTile/Value"), "38%");
    EXPECT_EQ(player.Text("Standing/Change"), "+30");

    Open(player, "Collapsed/Achievement 1");
    player.Wait(0.5);
    player.Picture("profile-achievement");
    // Three wins pass the first step and fall short of ten, so the card still has progress to
    // show.
    EXPECT_TRUE(player.Sees("AchievementCard/Progress")) << "ten wins follow the first";
    player.Tap("AchievementCard/Close");
    Open(player, "Expand");
    player.Picture("profile-achievements");
    Open(player, "AsList");
    player.Picture("profile-achievement-list");
    Open(player, "Expanded/Collapse");

    Open(player, "AllGifts");
    player.Picture("profile-gifts");
    player.Tap("GiftsPage/Collapse");
    Open(player, "GiftOptions");
    Open(player, "GiftsSettings/GiftsSwitch");
    player.Picture("gifts-warning");
    // The switch alone changes nothing on the server; only the answer to the warning does.
    EXPECT_TRUE(Me().AllowsGifts);
    Open(player, "TurnOff");
    EXPECT_FALSE(Me().AllowsGifts);
    Open(player, "GiftsSettings/Close");
    EXPECT_TRUE(player.Sees("GiftsDisabled"));

    // Change is still 30 here, so its absence below shows that a running series takes its place.
    Me().Ladder = {.Rung = 19, .Rating = 2000, .Change = 30, .InSeries = true, .Series = {true, false}};
    Refresh(player);
    player.Picture("profile-series");
    EXPECT_TRUE(player.Sees("Standing/PromoSeries"));
    EXPECT_FALSE(player.Sees("Standing/Change"));
}

TEST_F(Profiles, NameFlagPictureAndLanguageAreChanged) {
    Driver& player = NewGuest();
    Open(player, "OpenSettings");
    player.Picture("settings-profile");
    const auto enterName = [&](std::string_view name) {
        player.Tap("NameField");
        player.Key("Ctrl+A");
        player.Type(name);
        Open(player, "NameEditor/Save");
    };
    // Tapped once for both names: a refusal leaves the editor open, so the second attempt starts
    // again at the field.
    player.Tap("ChangeName");
    enterName("admin");
    player.Picture("settings-name-refused");
    EXPECT_TRUE(player.Sees("NameRefused"));
    enterName("nINO 77");
    // The name is tidied before it is kept: the case is put right, and the space and digits are
    // dropped.
    EXPECT_EQ(Me().Name, "Nino");
    // One accepted change uses up the free one; the next has to be bought.
    EXPECT_TRUE(player.Sees("BuyName"));

    Open(player, "ProfileSettings/Country");
    player.Picture("settings-flags");
    Open(player, "PickFlag/Code");
    const std::string country = Me().Country;
    EXPECT_NE(country, "GEO");

    const TemporaryFolder folder;
    player.Device().PictureToPick = folder / "me.png";
    ReplaceFile(folder / "me.png", Picture(64, 64, Color::Hex(0x3F6FA8)).EncodePng());
    // Break spoils a single request. The first photo is refused and logged, while the second tap
    // gets through and leaves the picture checked at the end.
    World.Network().Break("/api/users/avatar", {.Status = 422, .Code = 101});
    Open(player, "ProfileSettings/Photo");
    EXPECT_TRUE(Log.Contains("BAD BAD BAD Avatar"));
    Open(player, "ProfileSettings/Photo");

    // Russian is the list's first item; a player who reads Russian already takes Georgian.
    const bool readsRussian = Localization::Current().Language() == "Russian";
    // Counted beforehand because the language may have been reported earlier; only the one new
    // report matters.
    const int reports = World.Network().CountOf("/api/users/locale");
    Open(player, "LanguageRow/Language");
    player.Picture("settings-languages");
    Open(player, readsRussian ? "Item 2" : "Item 0");
    EXPECT_TRUE(player.Reads(readsRussian ? "პარამეტრები" : "Настройки"));
    EXPECT_EQ(World.Network().CountOf("/api/users/locale"), reports + 1);

    Open(player, "Settings/Close");
    EXPECT_EQ(player.Text("Strip/Username"), "Nino");
    EXPECT_EQ(Stored(player).Country, country);
    // Picking a flag is reported once, and closing the settings does not report it again.
    EXPECT_EQ(World.Network().CountOf("/api/users/country"), 1);
    ASSERT_TRUE(Managers::Preferences().UserAvatar());
    EXPECT_EQ(Managers::Preferences().UserAvatar()->Width(), 64);
}

TEST_F(Profiles, APaidChangeOfNameOpensTheEditorAndIsNeverPaidTwice) {
    Driver& player = NewGuest();
    // With one change already made, the settings offer BuyName instead of ChangeName.
    Me().NameChanges = 1;
    Refresh(player);
    for (const char* control : {"OpenSettings", "BuyName", "SandboxPurchase/Pay"}) Open(player, control);
    EXPECT_TRUE(player.Sees("NameEditor/NameField"));
    EXPECT_EQ(player.Text("Username"), Me().Name);
    Open(player, "NameEditor/Cancel");
    EXPECT_FALSE(player.Sees("BuyName")) << "the change put off is paid for already";
    EXPECT_TRUE(player.Sees("ChangeName"));
    // Taken before the settings close, since closing them is what must cause another read of the
    // profile.
    const int reads = World.Network().CountOf("/api/users/rating");
    Open(player, "Settings/Close");
    EXPECT_GT(World.Network().CountOf("/api/users/rating"), reads) << "the stored profile learns of the purchase";

    Open(player, "OpenSettings");
    EXPECT_FALSE(player.Sees("BuyName"));
    for (const char* control : {"ChangeName", "NameField"}) Open(player, control);
    player.Key("Ctrl+A");
    player.Type("Tamar");
    Open(player, "NameEditor/Save");
    EXPECT_EQ(Me().Name, "Tamar");
    // Saving the new name spends the paid change, so the offer to buy returns.
    EXPECT_TRUE(player.Sees("BuyName"));
}

TEST_F(Profiles, AGuestCanSignOutOnceAnAccountIsLinked) {
    Driver& player = NewGuest();
    Open(player, "OpenSettings");
    // A guest without a linked account is not offered a way out; linking one swaps Links for
    // SignOut.
    EXPECT_FALSE(player.Sees("SignOut"));
    for (const char* control : {"Links/vk", "NetworkLogin/Continue"}) Open(player, control);
    EXPECT_TRUE(Me().Identities.contains("vk"));
    EXPECT_FALSE(player.Sees("Links"));

    player.Tap("SignOut");
    player.UntilScene(scenes::kAuthorization);
    player.Wait(2);
    EXPECT_FALSE(Managers::Preferences().HasUserRating());
}

TEST_F(Profiles, SwitchesSurviveAFailedRequestAndARestart) {
    Driver& player = NewGuest();
    Open(player, "OpenSettings");
    Open(player, "GameTab");
    player.Picture("settings-game");
    World.Network().Break("/api/users/game_chat", {.Status = 503});
    Open(player, "ChatSwitch");
    // The failed request must leave the stored setting as it was, whatever the switch showed
    // meanwhile.
    EXPECT_TRUE(Stored(player).IsGameChatAllowed());
    // Holds the next answer back so that the second of the two quick presses falls inside the
    // request.
    World.Network().Break("/api/users/game_chat", {.Delay = 1});
    for (const char* control :
         {"ChatSwitch", "ChatSwitch", "NotificationsSwitch", "MusicSwitch", "GroupsSwitch", "Sorting"}) {
        // Tap and not Open: the pause in Open would spread the presses out.
        player.Tap(control);
    }
    player.Wait(1.5);
    // One request failed and one was delayed, which makes two; a third would mean that the second
    // quick press was sent and had turned the chat back on.
    EXPECT_EQ(World.Network().CountOf("/api/users/game_chat"), 2) << "a press during a request is dropped";

    // The restart shows that the values were really stored and did not live only in the running
    // client.
    player.Restart();
    player.UntilScene(scenes::kMainMenu);
    player.Wait(1);
    EXPECT_FALSE(Stored(player).IsGameChatAllowed());
    EXPECT_FALSE(Stored(player).IsNotificationsAllowed());
    EXPECT_FALSE(Managers::Audio().MusicEnabled());
    EXPECT_TRUE(Managers::Preferences().CardsSortingGroups());
    EXPECT_EQ(Managers::Preferences().CardsSorting(), 1);
}

TEST_F(Profiles, TheMenusPopupsAreBuiltOnFirstOpeningAndTheStripFollowsTheMusicSwitchedInThem) {
    Driver& player = NewGuest();
    player.Use();
    for (const PopupType type : {PopupType::Settings, PopupType::Boosters, PopupType::UserProfile}) {
        // Has() knows a popup that is registered, while GetPopup() gives nothing until it has been
        // built. Both are checked before any of the three is opened.
        EXPECT_FALSE(Popups().GetPopup(type)) << PopupName(type);
        EXPECT_TRUE(Popups().Has(type)) << PopupName(type);
    }
    // Looks the icon up anew on each call, so that it reflects the latest change.
    const auto music = [&player] { return player.Find("Strip/Music").GetAllInChildren<Image>().front()->GetSprite(); };
    ASSERT_EQ(music(), Sprite::Icon("music_note"));

    Open(player, "OpenSettings");
    Open(player, "GameTab");
    Open(player, "MusicSwitch");
    EXPECT_FALSE(Managers::Audio().MusicEnabled());
    Open(player, "Settings/Close");
    EXPECT_EQ(music(), Sprite::Icon("music_off"));
    // Turns the music back on from the strip, this time with the settings popup already built and
    // closed.
    Open(player, "Strip/Music");
    Open(player, "OpenSettings");
    EXPECT_TRUE(player.Sees("Settings/Card")) << "the second opening finds the popup built by the first";
    Open(player, "Settings/Close");
    EXPECT_EQ(music(), Sprite::Icon("music_note"));
    EXPECT_TRUE(Managers::Audio().MusicEnabled());
}

TEST_F(Profiles, ABoughtBoosterIsInstalledAndTakenOut) {
    Driver& player = NewGuest();
    Open(player, "Strip/Me");
    Open(player, "BoosterSlots");
    player.Tap("Booster 0/Buy");
    player.Tap("SandboxPurchase/Pay");
    player.Tap("PurchaseSuccess/Continue");
    // No Install is tapped in between: a bought booster goes into slot 1 by itself.
    player.Until("Booster 0/TakeOut");
    player.Wait(0.7);
    player.Picture("boosters");
    EXPECT_EQ(Me().Boosters.at(0).Slot, 1);

    Open(player, "Slot 2");
    player.Picture("boosters-locked");
    // Slot 2 can be unlocked through the store, whereas slot 3 is shown as locked without that way
    // out.
    EXPECT_TRUE(player.Sees("Locked/ToStore"));
    Open(player, "Slot 3");
    EXPECT_TRUE(player.Sees("Boosters/Locked"));
    EXPECT_FALSE(player.Sees("Locked/ToStore"));
    // Slot 3 was chosen last, so slot 1 is chosen again before its booster is taken out. Slot 0 on
    // the server then means not installed.
    Open(player, "Slot 1");
    Open(player, "Booster 0/TakeOut");
    EXPECT_EQ(Me().Boosters.at(0).Slot, 0);
    // The refused installation brings up BoostersBlock; the second attempt succeeds and must reach
    // the profile stored on the device.
    World.Network().Break("/api/boosters/install_booster", {.Status = 422, .Code = 1});
    Open(player, "Booster 0/Install");
    Open(player, "BoostersBlock/Ok");
    Open(player, "Booster 0/Install");
    Open(player, "Boosters/Close");
    EXPECT_EQ(Stored(player).Boosters.at(0).Active, 1);
}

TEST_F(Profiles, TheHallOfFameLeadsToOtherPlayers) {
    Driver& player = NewGuest();
    Open(player, "Strip/Hall");
    player.Picture("hall");
    EXPECT_TRUE(player.Sees("HallOfFamePage/Own"));
    Open(player, "League gold");
    Open(player, "PrevDivision");
    World.Network().Break("/api/users/hall", {.Status = 503});
    Open(player, "PrevDivision");
    EXPECT_TRUE(player.Text("Divisions/Division").ends_with("4"));
    Open(player, "League tavik");
    EXPECT_FALSE(player.Sees("Divisions"));

    // The first player's profile arrives only once the second one's is on show.
    World.Network().Break("/api/users/rating", {.Delay = 3});
    Open(player, "HallOfFamePage/Cell 0");
    player.Tap("PlayerProfile/Close");
    // Read from the list before the profile opens, to have a name that does not depend on the
    // answers still on their way.
    const std::string name = player.Text("HallOfFamePage/Cell 1/Name");
    Open(player, "HallOfFamePage/Cell 1");
    // Outlasts the first player's delayed answer, which must not replace the profile now on show.
    player.Wait(3);
    player.Picture("player");
    EXPECT_EQ(player.Text("PlayerProfile/Username"), name);

    Open(player, "PlayerProfile/Portrait");
    player.Picture("player-photo");
    player.Tap("Photo/Close");
    Open(player, "PlayerProfile/Report");
    player.Picture("player-report");
    Open(player, "Reporter/Send");
    EXPECT_FALSE(player.Sees("Reporter"));
    Open(player, "SendGift");
    EXPECT_TRUE(Popups().IsOpen(PopupType::PickUserVirtualGift));
}

TEST_F(Profiles, AtTheTableASeatOpensItsProfileAndSwitchesUseTheGameChannel) {
    Driver& player = NewGuest();
    Me().Places = {1, 0, 0, 0};
    Refresh(player);
    for (const char* control : {"Home/Play", "RatingTab", "ShortGame/Play"}) Open(player, control);
    player.UntilScene(scenes::kGamePlay);
    player.Wait(5);

    Open(player, "Top/OpenProfile");
    player.Picture("table-player");
    EXPECT_NE(player.Text("PlayerProfile/Username"), Me().Name);
    Open(player, "SendPhrase");
    EXPECT_FALSE(Popups().IsOpen(PopupType::UserProfile));
    Open(player, "ChatPhrases/Close");

    for (const char* control : {"Menu", "GameMenu/Settings"}) Open(player, control);
    player.Picture("table-settings");
    // If both presses counted, the chat would end up allowed again; only the first does.
    for (int press = 0; press < 2; ++press) player.Tap("ChatSwitch");
    player.Wait(1);
    EXPECT_FALSE(Me().AllowsChat) << "the second press comes too soon";
    EXPECT_FALSE(Stored(player).IsGameChatAllowed());
    // The server's account has changed without a single request to this address, so the switch
    // went through the game's channel.
    EXPECT_EQ(World.Network().CountOf("/api/users/game_chat"), 0);
}

TEST_F(Profiles, ADeletedAccountStaysGoneFromTheDeviceUntilItIsRecovered) {
    Driver& player = NewGuest();
    Open(player, "OpenSettings");
    Open(player, "ProfileSettings/DeleteProfile");
    player.Picture("delete-profile");
    // Refresh asks for the profile, and the answer is held until after the account is deleted. The
    // wait of 3 below lets it arrive, and it must not bring the stored profile back.
    World.Network().Break("/api/users/rating", {.Delay = 2});
    Refresh(player);
    player.Tap("DeleteProfile/Delete");
    player.Wait(3);
    EXPECT_TRUE(Me().Deleted);
    EXPECT_FALSE(Managers::Preferences().HasUserRating()) << "the late profile was stored";

    player.Tap("ProfileDeleted/Ok");
    // Signing in as a guest on the same device finds the deleted account again and offers to
    // restore it.
    player.Tap("PlayAsGuest");
    player.Tap("RecoverProfile/Restore");
    player.UntilScene(scenes::kMainMenu);
    EXPECT_FALSE(Me().Deleted);
}

}  // namespace
}  // namespace tavik
