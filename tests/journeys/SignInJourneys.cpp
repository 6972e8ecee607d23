/*
 * Plays through the ways into the game, from the first start to the main menu: downloads, terms,
 * guest and new profiles, email and network sign-in, and the cases where the server is away,
 * closed or refuses. Each test changes the simulated server or network, drives the client by its
 * controls, and then checks the scene, the stored session and the server's account. Most begin
 * with PlayerAtSignIn for a client that has no account yet, or with NewGuest for one that is
 * already signed in. Several also check that secrets stay out of the log, or count requests to
 * prove that no second account was made.
 */
#include <gmock/gmock.h>

#include "accounts/session/AuthManager.h"
#include "accounts/session/KeychainHelper.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "devserver/transport/InProcessNetwork.h"
#include "engine/Localization.h"
#include "journeys/Journey.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kVerify = "/api/users/verify_token";

class SignInJourney : public Journey {
protected:
    // Accepting the terms is what lets a fresh client go on to the authorization scene, so the
    // tests that start here can tap sign-in controls at once.
    Driver& PlayerAtSignIn(DriverOptions options = {}) {
        Driver& player = NewPlayer(std::move(options));
        Press(player, "LicenseTermsVersion/Accept");
        player.UntilScene(scenes::kAuthorization);
        return player;
    }

    /// Waits for a control that is still sliding or opening.
    static void Press(Driver& player, std::string_view name) {
        player.Until(name);
        player.Wait(0.5);
        player.Tap(name);
    }

    // Waits a little after the control appears so that the picture shows it at rest; it taps
    // nothing, so the caller goes on from the same screen.
    static void Show(Driver& player, std::string_view name, std::string_view picture) {
        player.Until(name);
        player.Wait(0.6);
        player.Picture(picture);
    }

    // Goes back to the sign-in scene without a restart, in the same running client.
    static void OpenSignIn(Driver& player) {
        player.Use().LoadScene(scenes::kAuthorization);
        player.Until("PlayAsGuest");
    }

    // Each field is selected whole before typing, so a second call replaces the address left by a
    // refused first one. The first Return goes on to the password and the second one submits.
    static void SignInByEmail(Driver& player, std::string_view email) {
        player.Tap("Credentials/Email");
        player.Key("Ctrl+A");
        player.Type(email);
        player.Key("Return");
        player.Key("Ctrl+A");
        player.Type("hunter2");
        player.Key("Return");
    }

    devserver::Account& Person() { return World.Server().Person(); }
};

TEST_F(SignInJourney, TheFirstStartLeadsToTheMenuAndTheNextGoesThereByItself) {
    // Three seconds of delay keep this pack downloading long enough for its progress to be read
    // and pictured.
    World.Network().Break("/packs/smiles.zip", {.Delay = 3});
    Driver& player = NewPlayer();
    player.Until("Start/Percent");
    Show(player, "Start/Kilobytes", "start");
    EXPECT_THAT(player.Text("Start/Pack"), HasSubstr("PACK 1/"));
    EXPECT_FALSE(player.Sees("Start/Percent"));
    Show(player, "Accept", "start-terms");
    player.Tap("Read");
    EXPECT_THAT(player.Device().OpenedUrls, ElementsAre(EndsWith("/terms")));
    player.Tap("Accept");
    Show(player, "PlayAsGuest", "signin");
    player.Tap("PlayAsGuest");

    Show(player, "GuestIOSAuth/Confirm", "signin-welcome");
    player.Tap("GuestIOSAuth/Username");
    // This name is refused with a toast and the card stays open, so the next name has to replace
    // it through Ctrl+A rather than be added to it.
    player.Type("admin");
    player.Tap("GuestIOSAuth/Confirm");
    player.Until("Toast");
    player.Tap("GuestIOSAuth/Username");
    player.Key("Ctrl+A");
    player.Type("nino 7!");
    player.Tap("GuestIOSAuth/Confirm");
    player.UntilGone("GuestIOSAuth/Card");
    // The name typed as "nino 7!" arrives cleaned: the space, the digit and the mark are gone and
    // the first letter is a capital.
    EXPECT_EQ(Person().Name, "Nino");

    player.Restart();
    player.UntilScene(scenes::kMainMenu);
    player.Wait(1);
    EXPECT_TRUE(Managers::Auth().IsAuthorized());
    EXPECT_FALSE(player.Sees("GuestIOSAuth/Card"));

    // The secrets are copied while the client still runs; the log and the preferences file are
    // read after Quit, so that they include what was written on the way out.
    const std::string secrets[] = {Managers::Preferences().Session().AccessToken, Managers::Settings().GuestSecret,
                                   KeychainHelper::GetAllProfiles().at(0).IOSSub};
    player.Quit();
    const std::string readable = Log.Text() + *ReadWholeFile(player.DataDir() / "preferences.json");
    for (const std::string& secret : secrets) EXPECT_FALSE(Contains(readable, secret));
}

TEST_F(SignInJourney, TheStarterPackWaitsUntilTheWelcomeIsOver) {
    World.Server().State().Options.SpecialOffers = true;
    Driver& player = PlayerAtSignIn();
    player.Tap("PlayAsGuest");
    player.Until("GuestIOSAuth/Confirm");
    // Four seconds with the welcome card open give the offer time to appear too early; it may come
    // only once the card is confirmed.
    player.Wait(4);
    EXPECT_FALSE(player.Sees("SpecialOfferStarterPack/Later"));
    player.Tap("GuestIOSAuth/Confirm");
    player.Until("SpecialOfferStarterPack/Later");
}

TEST_F(SignInJourney, ANewProfileKeepsItsNamePictureAndCountry) {
    Driver& player = PlayerAtSignIn();
    player.Device().PictureToPick = player.DataDir() / "me.png";
    // The file has to exist before the avatar is tapped, because PictureToPick only names the path
    // that the device will hand over.
    ReplaceFile(*player.Device().PictureToPick, Picture(64, 64, Color::Hex(0xC04080)).EncodePng());
    player.Tap("Registration/Avatar");
    player.Tap("Registration/Username");
    player.Type("Luka");
    player.Tap("Country");
    Show(player, "Item ARM", "signin-countries");
    Press(player, "Item ARM");
    player.Wait(1);
    player.Tap("CreateProfile");
    Press(player, "GuestIOSAuth/Confirm");
    player.UntilGone("GuestIOSAuth/Card");
    EXPECT_EQ(Person().Name, "Luka");
    EXPECT_EQ(Person().Country, "ARM");
    EXPECT_NE(Person().Picture, "");
}

TEST_F(SignInJourney, ANewProfileGetsTheFlagThatTheFormOpenedWith) {
    Driver& player = PlayerAtSignIn();
    player.Tap("Registration/Username");
    player.Type("Anna");
    player.Tap("CreateProfile");
    Press(player, "GuestIOSAuth/Confirm");
    player.UntilGone("GuestIOSAuth/Card");
    // The country control is left alone here, so the value must come from what the form already
    // showed.
    EXPECT_EQ(Person().Country, "RUS");
}

TEST_F(SignInJourney, AGuestIsFoundAgainAfterAnExpiredTokenAndAfterAWipe) {
    Driver& player = NewGuest();
    // The server forgets the tokens while the client keeps its own, so the restart ends at sign-in
    // instead of the menu.
    Person().Tokens.clear();
    player.Restart();
    Press(player, "PlayAsGuest");
    player.UntilScene(scenes::kMainMenu);

    player.Quit();
    // The client is stopped first so that it can't write the file again. With the preferences gone
    // the terms have to be accepted anew, yet the guest must still be recognised.
    RemoveFile(player.DataDir() / "preferences.json");
    player.Restart();
    Press(player, "Accept");
    Press(player, "PlayAsGuest");
    player.UntilScene(scenes::kMainMenu);
    EXPECT_EQ(Managers::Preferences().Session().UserId, std::to_string(Person().Id));
    // One sign-up in the whole test, the one from NewGuest, shows that both returns led to the
    // existing account.
    EXPECT_EQ(World.Network().CountOf("/api/users/sign_up_ios_sub"), 1);
}

TEST_F(SignInJourney, WithoutTheServerOnlyAKnownProfileReachesTheMenu) {
    Driver& player = NewGuest();
    // Having a stored rating is what makes the profile a known one: with it the client enters the
    // menu offline, and once the flag is cleared further down the same start stays on the start
    // scene.
    Managers::Preferences().SetUserRating({});
    World.Network().SetOffline(true);
    player.Restart();
    player.UntilScene(scenes::kMainMenu);
    EXPECT_FALSE(Managers::Auth().IsAuthorized());
    EXPECT_EQ(World.Network().CountOf(kVerify), 5) << "four at the start, and the menu's first";
    World.Network().SetOffline(false);
    // Nothing is tapped here; the menu repeats the check by itself until the server answers.
    player.Until("the session check", [] { return Managers::Auth().IsAuthorized(); });

    World.Network().SetOffline(true);
    Managers::Preferences().SetHasUserRating(false);
    player.Restart();
    player.Wait(15);
    EXPECT_EQ(App().SceneName(), scenes::kStart);
    // Sees comes first so that the text isn't asked of a label that may not be there.
    EXPECT_TRUE(player.Sees("WaitsFor") && player.Text("WaitsFor") == Words("Start/NoServer").Text())
        << "the token check goes unanswered";
    World.Network().SetOffline(false);
    player.UntilScene(scenes::kMainMenu);
}

TEST_F(SignInJourney, AFirstStartThatCannotGoOnSaysWhatItWaitsFor) {
    World.Network().SetOffline(true);
    Driver& player = NewPlayer({.SystemLanguage = "ru"});
    player.Until("WaitsFor");
    EXPECT_EQ(player.Text("WaitsFor"), Words("Start/NoServer").Text());
    EXPECT_EQ(player.Text("ServerVersion"), "");
    player.Picture("start-no-server");

    const std::string pack = "/packs/gifts.zip";
    // The fault is set before the network returns, so the first download already meets it, and
    // kAlways makes the retries fail as well until Mend is called.
    World.Network().Break(pack, {.Body = "not a zip", .Times = devserver::Fault::kAlways});
    World.Network().SetOffline(false);
    player.Until("the failing download to be told", [&] {
        return player.Sees("WaitsFor") && player.Text("WaitsFor") == Words("Start/DownloadFails").Text();
    });
    EXPECT_EQ(player.Text("ServerVersion"), "stand-in");
    player.Picture("start-pack-fails");

    World.Network().Mend(pack);
    player.Until("LicenseTermsVersion/Accept");
    EXPECT_FALSE(player.Sees("WaitsFor"));
}

TEST_F(SignInJourney, NewTermsAnOldClientAndAClosedServerEachHoldTheStart) {
    Driver& player = NewGuest();
    // A reference to the live options, so each assignment takes effect on the running server
    // without starting it again.
    devserver::ServerOptions& options = World.Server().State().Options;
    options.TermsVersion = 2;
    options.OldestClient = 4;
    player.Restart();
    // Both demands hold at this start, and the terms are asked for before the update. Opening the
    // update page doesn't let the client past the start scene, nor does it cost the player the
    // session.
    Press(player, "Accept");
    Show(player, "UpdateClient/Update", "start-update");
    player.Tap("UpdateClient/Update");
    EXPECT_THAT(player.Device().OpenedUrls, ElementsAre(EndsWith("?id=com.kestrelway.tavik")));
    EXPECT_EQ(App().SceneName(), scenes::kStart);
    EXPECT_TRUE(Managers::Preferences().HasSession());

    options.IsServerAvailable = false;
    player.Restart();
    player.Wait(3);
    EXPECT_EQ(App().SceneName(), scenes::kServerUnavailable);
}

TEST_F(SignInJourney, ABannedAccountIsToldSoAndADeletedOneCanBeRestored) {
    Driver& player = NewGuest();
    OpenSignIn(player);
    Person().Banned = true;
    player.Tap("PlayAsGuest");
    Press(player, "AuthError10/Ok");

    Person().Banned = false;
    Person().Deleted = true;
    Press(player, "PlayAsGuest");
    Show(player, "RecoverProfile/Cancel", "signin-recover");
    player.Tap("RecoverProfile/Cancel");
    // Declining the recovery leaves no session behind, so the player has to choose guest again to
    // reach the same question and restore the account.
    EXPECT_FALSE(Managers::Preferences().HasSession());
    Press(player, "PlayAsGuest");
    Press(player, "RecoverProfile/Restore");
    player.UntilScene(scenes::kMainMenu);
    EXPECT_FALSE(Person().Deleted);
    EXPECT_EQ(World.Network().CountOf("/api/users/sign_up_ios_sub"), 1);
}

TEST_F(SignInJourney, AnEmailAccountIsCarriedOverLinkedAndItsCoinsExchanged) {
    Driver& player = PlayerAtSignIn();
    player.Tap("Help");
    Show(player, "Recover/WriteToSupport", "signin-help");
    player.Tap("HaveAccount");
    Show(player, "WithEmail", "signin-platforms");
    player.Tap("WithEmail");
    player.Wait(0.6);
    // An address the server doesn't know is refused on the same form, which is then filled in
    // again with one it knows.
    SignInByEmail(player, "nobody@elsewhere.example");
    Show(player, "Refused", "signin-email");
    SignInByEmail(player, "old@example.com");

    Show(player, "TransferSuccess/Continue", "signin-transfer");
    player.Tap("TransferSuccess/vk");
    Show(player, "NetworkLogin/Continue", "signin-sandbox");
    player.Tap("NetworkLogin/Continue");
    Show(player, "ChangeCurrency/Ok", "signin-exchange");
    EXPECT_THAT(player.Text("ChangeCurrency/TotalRow"), HasSubstr("1750"));
    EXPECT_TRUE(Person().Identities.contains("vk"));
    EXPECT_THAT(Log.Text(), Not(HasSubstr("hunter2")));
}

TEST_F(SignInJourney, TheEarlierGamesCredentialsSignInByThemselves) {
    const TemporaryFolder folder;
    KeyValueStore earlier(folder / "preferences.json");
    earlier.Set("preferences", R"({"email": "old@example.com", "password": "hunter2"})");
    // The store has to be on disk before the client starts on this folder and reads it.
    earlier.Flush();

    Driver& player = NewPlayer({.DataDir = folder.Path()});
    Press(player, "Accept");
    Press(player, "TransferSuccess/Continue");
    player.UntilScene(scenes::kMainMenu);
    EXPECT_FALSE(Managers::Preferences().HasLegacyEmailPassword());
    // The folder is deleted when the test body ends, while the driver belongs to the fixture and
    // lives longer, so the client must stop using its files here.
    player.Quit();
}

TEST_F(SignInJourney, EachNetworkCanBeCancelledAndAccepted) {
    Driver& player = PlayerAtSignIn();
    for (const AuthType platform : {AuthType::gpg, AuthType::apple, AuthType::fb, AuthType::vk, AuthType::ok}) {
        const std::string button = fmt::format("Login/{}", NameOf(platform));
        // The list of networks is opened once per round: after Cancel it is still there, so the
        // same button can be tapped directly for the accepted try.
        player.Tap("HaveAccount");
        Press(player, button);
        player.Tap("NetworkLogin/Cancel");
        player.Tap(button);
        player.Tap("NetworkLogin/Continue");
        player.UntilScene(scenes::kMainMenu);
        EXPECT_EQ(Managers::Preferences().CurrentAuthPlatform(), platform);
        OpenSignIn(player);
    }
    EXPECT_THAT(Log.Text(), Not(HasSubstr("sandbox-")));
}

TEST_F(SignInJourney, AwayFromTheDevelopmentServerNoNetworkPretendsToWork) {
    Driver& player = PlayerAtSignIn({.Settings = Json::Object({{"BackendEnviroment", "prod"}})});
    player.Tap("HaveAccount");
    Press(player, "Login/fb");
    player.Tap("NetworkLogin/Ok");
    player.UntilGone("Busy");
    // With the production setting the dialog offers just an Ok, and no sign-up request may leave
    // the client after it.
    EXPECT_EQ(World.Network().CountOf("/api/users/sign_up_fb"), 0);
}

}  // namespace
}  // namespace tavik
