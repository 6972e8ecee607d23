/*
 * Checks signing in, linking, signing out and the guest profiles kept in the keychain, along with
 * the buttons and popups that start these steps. Each test runs in a fresh TestGame whose Server
 * is given answers by path and records the requests, while WebSockets records the addresses
 * opened. A request is in flight until the next Run, and several tests use that moment to make a
 * second call that the service must refuse.
 */
#include <gmock/gmock.h>

#include "accounts/Nickname.h"
#include "accounts/session/AuthManager.h"
#include "accounts/session/KeychainHelper.h"
#include "accounts/session/SessionChecker.h"
#include "accounts/signin/AuthScreenAnimator.h"
#include "accounts/signin/AuthorizationLogic.h"
#include "accounts/signin/guest/HandleGuestIOS.h"
#include "accounts/signin/legacy/AccountTransfer.h"
#include "accounts/signin/legacy/EnterUsernamePopup.h"
#include "accounts/signin/legacy/PopupLegacyEmail.h"
#include "accounts/signin/platforms/BridgeButtons.h"
#include "accounts/signin/platforms/PhoneAccounts.h"
#include "accounts/signin/web/AuthStarterWebGL.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/Kit.h"
#include "core/ui/popups/PopupController.h"
#include "platform/social/SocialApi.h"
#include "platform/storage/SecureStore.h"
#include "support/TestGame.h"

namespace tavik {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Tests below compare with token-7 and guest-7 literally, so these values must change together
// with them.
constexpr const char* kSession = R"({"data": {"user_id": "7", "jwt": "token-7", "ios_sub": "guest-7"}})";
constexpr const char* kGuestSignIn = "/api/users/sign_in_ios_sub";
constexpr const char* kGuestSignUp = "/api/users/sign_up_ios_sub";

struct SignIn : testing::Test {
    TestGame game;

    template <class Handler>
    Handler& AddButton() {
        Node& node = App().Root().AddChild();
        auto& handler = node.Add<Handler>();
        // The cover is assigned before the first Run, so the handler already has it when its
        // frames begin. It starts hidden, which lets a test tell a cover that was raised from one
        // that never was.
        handler.Block = node.AddChild().SetActive(false);
        game.Run(0.1);
        return handler;
    }

    // The guest ids in the order in which sign-ins were sent, repeats included. Clearing the
    // server's request log starts the list anew.
    std::vector<std::string> GuestsTried() const {
        std::vector<std::string> ids;
        for (const HttpRequest& request : game.Server->RequestsTo(kGuestSignIn)) {
            ids.push_back(Json::Parse(request.Body)["ios_sub"].Text());
        }
        return ids;
    }
};

TEST_F(SignIn, AGuestSignsWithTheSecretAlsoBeyond32BitTime) {
    game.Restart(Json::Object({{"GuestSecret", "secret"}}), MakeDateTime(2040, 1, 1));
    Managers::Auth().SignIn({.AuthType = AuthType::ios_sub, .IOSSub = "guest-7"});
    const Json body = Json::Parse(game.Server->RequestsTo(kGuestSignIn).at(0).Body);
    // 2040 begins at 2208988800 s, and 400 days of 86400 s more make 2243548800. That is above
    // 2147483647, so a signed 32-bit number anywhere on the way would spoil both the field and the
    // signature over it.
    EXPECT_EQ(body["expired_at"].Text(), "2243548800");
    // printf expired_at=2243548800ios_sub=guest-7secret | openssl dgst -sha256 -binary | base64
    EXPECT_EQ(body["sig"].Text(), "KadlXM/gz3FSWzn3/EGEqkT1BXSfnic8+UD9t36LaMw=");
}

TEST_F(SignIn, OneRequestRunsAtATimeAndTheSocketOpensAfterTheSubscribers) {
    AuthManager& auth = Managers::Auth();
    // Neither call fits the state: this type has no plain sign-in here, and there is no session
    // yet to append to. Both are refused at once, which leaves the service free for the sign-up
    // below.
    EXPECT_FALSE(auth.SignIn({.AuthType = AuthType::webgl_ok}));
    EXPECT_FALSE(auth.Append({.AuthType = AuthType::ios_sub}));

    int passes = 0;
    // At this moment subscribers must already find the new token stored, while the socket is not
    // open yet.
    auth.PassedAuthorization.Subscribe(App(), [&] {
        ++passes;
        EXPECT_EQ(Managers::Preferences().Session().AccessToken, "token-7");
        EXPECT_THAT(game.WebSockets->OpenedUrls, ElementsAre());
    });
    game.Server->Answer(kGuestSignUp, kSession, 201);
    EXPECT_TRUE(auth.SignUp({.AuthType = AuthType::ios_sub}));
    // The sign-up has no reply before the next Run, so a second request is turned away meanwhile.
    EXPECT_FALSE(auth.VerifyToken());
    game.Run(0.1);
    EXPECT_EQ(passes, 1);
    EXPECT_THAT(game.WebSockets->OpenedUrls, ElementsAre(HasSubstr("access_token=token-7")));

    // No answer is set for this link, so it fails. The sign-out during it is ignored, and only the
    // one after it, when nothing is running, ends the session.
    auth.Append({.AuthType = AuthType::fb});
    auth.SignOut();
    game.Run(0.1);
    EXPECT_TRUE(auth.IsAuthorized()) << "neither a failed link nor a sign-out during it ends the session";
    auth.SignOut();
    EXPECT_FALSE(Managers::Preferences().HasSession());
    // Signing out drops the session but keeps the guest's entry, through which the same account
    // can be reached again.
    EXPECT_EQ(KeychainHelper::GetAllProfiles().size(), 1u);
}

TEST_F(SignIn, AnAccountReachedAnotherWayEntersTheKeychainOnce) {
    // An entry with a guest id but no user id, for the very guest that the server is about to
    // confirm.
    App().Get<SecureStore>().Set("profile_damaged", R"({"ios_sub": "guest-7"})");
    game.Server->Answer("/api/users/verify_token", kSession);
    // The second check confirms the same account and must not add a second entry. The one profile
    // left has to be the one that the preferences point to.
    for (int check = 0; check < 2; ++check) {
        Managers::Auth().VerifyToken();
        game.Run(0.1);
    }
    const std::vector<KeychainProfile> profiles = KeychainHelper::GetAllProfiles();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].Key, Managers::Preferences().CurrentProfileKey());
}

TEST_F(SignIn, ASuccessWithoutAUserOrATokenIsAFailedSignIn) {
    App().Root().AddChild().Add<HandleAuthErrors>();
    game.Run(0.1);
    UserPreferenceManager& preferences = Managers::Preferences();
    // The state that must survive the failures below: a stored session, one keychain entry and the
    // key that points to it.
    preferences.SetSession(TSession(Json::Parse(kSession)));
    KeychainHelper::AddCurrentProfile({"guest-7", "7", "Ann"});
    const std::string currentKey = preferences.CurrentProfileKey();
    int failures = 0;
    Managers::Auth().FailedAuthorization.Subscribe(App(), [&] { ++failures; });

    // In turn: no data at all, data as a list, data as null, a user id that is an object, and a
    // token that is a list. The last two still carry a guest id, which must not reach the
    // keychain.
    const char* bodies[] = {"{}", R"({"data": []})", R"({"data": null})",
                            R"({"data": {"user_id": {}, "jwt": "token-8", "ios_sub": "guest-8"}})",
                            R"({"data": {"user_id": "8", "jwt": ["token-8"], "ios_sub": "guest-8"}})"};
    for (const char* body : bodies) {
        for (const char* path : {kGuestSignUp, kGuestSignIn}) {
            game.Server->Answer(path, body);
            path == kGuestSignUp ? Managers::Auth().SignUp({.AuthType = AuthType::ios_sub, .UserName = "Bob"})
                                 : Managers::Auth().SignIn({.AuthType = AuthType::ios_sub, .IOSSub = "guest-7"});
            game.Run(0.1);
            // A stored session does not make the service authorized; that takes a request that
            // passed. So this stays false although token-7 is still there.
            EXPECT_FALSE(Managers::Auth().IsAuthorized()) << body << path;
            EXPECT_EQ(preferences.Session().AccessToken, "token-7") << body << path;
            EXPECT_EQ(KeychainHelper::GetAllProfiles().size(), 1u) << body << path;
            EXPECT_EQ(preferences.CurrentProfileKey(), currentKey) << body << path;
        }
    }
    // Five bodies over two paths make ten failures, one signal for each request.
    EXPECT_EQ(failures, 2 * std::size(bodies));
    EXPECT_TRUE(App().Root().Find("Toast")) << "the player hears that the sign-in failed";
    EXPECT_THAT(game.WebSockets->OpenedUrls, ElementsAre());

    // This reply has a user and a token, which is enough for success. It lacks only the guest id,
    // so the keychain keeps pointing to the earlier profile.
    game.Server->Answer(kGuestSignUp, R"({"data": {"user_id": "9", "jwt": "token-9"}})", 201);
    Managers::Auth().SignUp({.AuthType = AuthType::ios_sub, .UserName = "Bob"});
    game.Run(0.1);
    EXPECT_TRUE(Managers::Auth().IsAuthorized());
    EXPECT_EQ(preferences.CurrentProfileKey(), currentKey) << "an account without a guest id leaves no empty entry";
}

TEST_F(SignIn, GuestProfilesLiveApartFromTheOtherSecrets) {
    SecureStore& secrets = App().Get<SecureStore>();
    // The key starts with a capital P, and the entry must be listed, read and deleted like the
    // newer ones.
    secrets.Set("Profile_earlier", R"({"ios_sub": "guest-1", "user_id": "1"})");
    Managers::Preferences().SetSession(TSession(Json::Parse(kSession)));
    Managers::Preferences().SetLegacyPassword("hunter2");
    KeychainHelper::AddCurrentProfile({"guest-2", "2", "Ann"});

    std::vector<std::string> guests;
    for (const KeychainProfile& profile : KeychainHelper::GetAllProfiles()) guests.push_back(profile.IOSSub);
    EXPECT_THAT(guests, ElementsAre("guest-1", "guest-2")) << "an entry of an earlier build is still read, first";
    EXPECT_EQ(KeychainHelper::GetProfile("Profile_earlier").value().UserId, "1");

    auto& guest = AddButton<HandleGuestIOS>();
    // With this flag Check empties the guest profiles and sends no sign-in. The session's token
    // and the legacy password have to outlive that.
    guest.DeleteAllKeys = true;
    guest.Check();
    EXPECT_EQ(game.Server->RequestsTo(kGuestSignIn).size(), 0u);
    EXPECT_TRUE(KeychainHelper::GetAllProfiles().empty());
    EXPECT_EQ(Managers::Preferences().Session().AccessToken, "token-7");
    EXPECT_EQ(Managers::Preferences().LegacyPassword(), "hunter2");
    EXPECT_FALSE(secrets.Get("Profile_earlier"));
}

TEST_F(SignIn, TheSessionCheckerAsksEveryThreeSecondsUntilTheTokenIsRefused) {
    constexpr const char* kVerify = "/api/users/verify_token";
    UserPreferenceManager& preferences = Managers::Preferences();
    preferences.SetSession(TSession(Json::Parse(kSession)));
    preferences.SetUserRating(UserRating(Json::Parse(R"({"id": "7"})")));
    const Ref<SessionChecker> checker = App().Root().AddChild().Add<SessionChecker>();
    game.Run(0.1);
    // A second checker must remove itself; if both stayed, the requests would double.
    const Ref<SessionChecker> second = App().Root().AddChild().Add<SessionChecker>();
    game.Run(9.5);
    EXPECT_FALSE(second);
    EXPECT_EQ(game.Server->RequestsTo(kVerify).size(), 4u) << "no answer: asked at 0, 3, 6 and 9 s";

    game.Server->Answer(kVerify, "{}", 401);
    // The clock goes from 9.6 to 12.6 s, so the check due at 12 s is the one refused. It ends the
    // checker and the session and leads to the authorization scene.
    game.Run(3);
    EXPECT_EQ(game.Server->RequestsTo(kVerify).size(), 5u);
    EXPECT_FALSE(checker);
    EXPECT_FALSE(preferences.HasSession());
    EXPECT_TRUE(App().Root().Find(scenes::kAuthorization));
}

// Profiles are tried from the newest to the oldest. Only a 401 with code 4 moves on to the next
// one, and the sign-up comes after the last. A server error or another code stops at c, because a
// new account would then replace one that may still exist.
TEST_F(SignIn, TheGuestButtonMakesAnAccountOnlyWhenEveryStoredOneIsUnknown) {
    struct Case {
        int status, code;
        std::vector<std::string> tried;
        std::size_t signUps;
    };
    const Case cases[] = {{500, 0, {"c"}, 0}, {401, 10, {"c"}, 0}, {401, 4, {"c", "b", "a"}, 1}};
    auto& guest = AddButton<HandleGuestIOS>();
    // Added in the order a, b, c, so c is the newest and gets tried first.
    for (const std::string id : {"a", "b", "c"}) KeychainHelper::AddCurrentProfile({id, "1"});

    for (const Case& each : cases) {
        // The profiles stay stored from case to case, as the last one still finds three of them.
        // Only the request log starts anew.
        game.Server->Requests.clear();
        game.Server->Answer(kGuestSignIn, Json::Object({{"code", each.code}}).ToString(), each.status);
        guest.Check();
        game.Run(0.5);
        EXPECT_EQ(GuestsTried(), each.tried);
        EXPECT_EQ(game.Server->RequestsTo(kGuestSignUp).size(), each.signUps);
    }
}

TEST_F(SignIn, TheCoverLiftsWhenTheServiceDropsTheCall) {
    auto& guest = AddButton<HandleGuestIOS>();
    auto& apple = AddButton<HandleApple>();
    // This request keeps the service busy through the whole test, since no Run follows it. The
    // guest's call is therefore dropped at once, and Apple's when its token arrives.
    Managers::Auth().VerifyToken();
    guest.Check();
    apple.LogIn();
    // The cover is up while Apple's own dialog is open, before the service has been asked at all.
    EXPECT_TRUE(apple.Block->IsActive());
    apple.Auth("token", "Anna");
    EXPECT_FALSE(guest.Block->IsActive());
    EXPECT_FALSE(apple.Block->IsActive());
}

// The reply is split at commas into the token, the email and a rest that is ignored. Without an
// email the form leaves the field out and does not send it empty.
TEST_F(SignIn, AVkReplyIsATokenAndMaybeAnEmail) {
    auto& vk = AddButton<HandleVKontakte>();
    const std::pair<const char*, const char*> cases[] = {{"tok,me,more", "access_token=tok&email=me"},
                                                         {"tok", "access_token=tok"}};
    for (const auto& [reply, form] : cases) {
        vk.Auth();
        VkMessageHandler::Instance().RouteMessage("auth_pass", reply);
        EXPECT_EQ(game.Server->Requests.back().Body, form);
        // Lets the request end, as the service would refuse the next one while this is in flight.
        game.Run(0.1);
    }
}

TEST_F(SignIn, TheWebStartSignsUpWithWhatThePageKnowsUntilItWorks) {
    struct VkPage : SocialApi {
        std::string GetUserId() const override { return "42"; }
        std::string GetFirstApiResult() const override {
            // In this raw string two backslashes precede each slash, and JSON reads them as one
            // real backslash. The picture's address has to arrive in the sign-up without them.
            return R"({"response": [{"first_name": "Nino", "photo_200": "https:\\/\\/vk\\/n.png"}]})";
        }
    };
    game.Restart(Json::Object({{"SocialPlatform", "VK"}}));
    App().Provide<SocialApi>(std::make_shared<VkPage>());
    auto& starter = App().Root().AddChild().Add<AuthStarterWebGL>();
    starter.Subscribe();
    starter.SignIn();
    game.Run(1.25);

    const std::vector<HttpRequest> signUps = game.Server->RequestsTo("/api/users/sign_up_vk");
    // No answer is set for this path, so the first sign-up fails and a second one follows within
    // the 1.25 s.
    ASSERT_EQ(signUps.size(), 2u);
    EXPECT_THAT(signUps[0].Body, AllOf(HasSubstr("\"42\""), HasSubstr("Nino"), HasSubstr("https://vk/n.png")));
}

TEST_F(SignIn, TheFormsSlideOneMoveAtATime) {
    Node& area = App().Root().AddChild();
    auto& animator = area.Add<AuthScreenAnimator>();
    animator.RegistrationContainer = area.AddChild("Registration");
    animator.LoginContainer = area.AddChild("Login").SetActive(false);
    animator.RecoverContainer = area.AddChild("Recover").SetActive(false);
    animator.ChooseCountry = area.AddChild("Countries").SetActive(false);

    struct Step {
        void (AuthScreenAnimator::*move)();
        double seconds;
        const char* shown;
    };
    using A = AuthScreenAnimator;
    // Each step starts from what the steps before it left, so their order and times matter. At 0.3
    // s the registration form is still sliding out; at 0.5 s the login form is in view. Hiding the
    // recover form while it is not open changes nothing.
    const Step steps[] = {
        {&A::ShowLogin, 0.3, "Registration"},
        {&A::ShowRecover, 0.2, "Login"},        // dropped, like
        {&A::ShowChooseCountry, 0.4, "Login"},  // this one: the login is still sliding
        {&A::HideRecoverPlay, 1, "Login"},
        {&A::HideLoginPlay, 1, ""},
        {&A::ShowChooseCountry, 1, "Countries"},
        {&A::HideChooseCountry, 1, ""},
        {&A::ShowRegistration, 1, "Registration"},
        {&A::HideRegistrationPlay, 1, ""},
        {&A::ShowRecover, 0.5, "Recover"},
        {&A::HideBoth, 1, ""},
        {&A::ShowRecover, 1, ""},  // it still counts as open
    };
    for (const Step& step : steps) {
        // HideBoth switches off the whole area, so it is inactive when the last step begins and
        // active before each of the others.
        EXPECT_EQ(area.IsActive(), &step != &steps[std::size(steps) - 1]);
        (animator.*step.move)();
        game.Run(step.seconds);
        std::string shown;
        for (const Ref<Node>& panel : {animator.RegistrationContainer, animator.LoginContainer,
                                       animator.RecoverContainer, animator.ChooseCountry}) {
            // The names are joined, so two panels visible at once give a text that matches no
            // step.
            if (panel->IsActive()) shown += panel->Name();
        }
        EXPECT_EQ(shown, step.shown) << "step " << &step - steps;
    }
}

TEST_F(SignIn, AnEarlierGamesSignInMovesOnOnlyOnTheSuccessesItKnows) {
    Node& scene = App().Root().AddChild().Add<Canvas>().Owner();
    auto& logic = scene.Add<AuthorizationLogic>();
    const Ref<Node> block = logic.Block = scene.AddChild("Block");
    logic.ButtonsAndroid = scene.AddChild("Buttons");
    const Ref<PopupLegacyEmail> popup = BuildLegacyEmailPopup(scene, *block);
    game.Run(0.1);
    // 304 has to come first, because 200 replaces the scene whose cover and popup are looked at
    // below. Both replies carry the same session, so the status alone decides.
    for (const int status : {304, 200}) {
        game.Server->Answer("/api/users/auth_email_legacy", kSession, status);
        Popups().ShowPopup(PopupType::LegacyAuth);
        block->SetActive(true);
        Managers::Auth().SignUp({.AuthType = AuthType::legacy_ep, .Email = "old@example.org", .Password = "pw"});
        game.Run(0.1);
        EXPECT_EQ(App().SceneName() == scenes::kMainMenu, status == 200) << status;
        if (status != 304) continue;
        EXPECT_TRUE(block && block->IsActive()) << "the scene stays as it was, its cover included";
        EXPECT_TRUE(popup && popup->IsOpen());
    }
}

TEST_F(SignIn, ATransferredAccountOfAnUnknownLeagueShowsAsNewbie) {
    auto& transfer = BuildTransferPopup(App().Root().AddChild().Add<Canvas>().Owner());
    ChangeCurrencyArgs args;
    Popups().ShowPopup(PopupType::TransferSuccess, args);
    // The label for untouched arguments serves as the reference, so the test does not depend on
    // the wording. Of the three leagues below only 3 may differ from it.
    const std::string newbie = transfer.LeagueLabel->Text();
    for (const int league : {-1, 3, 99}) {
        args.Session.League = league;
        transfer.Show(args);
        EXPECT_EQ(transfer.LeagueLabel->Text() == newbie, league != 3) << league;
    }
}

TEST_F(SignIn, TheNamePopupHandsOverOnlyAValidName) {
    auto& popup = BuildEnterUsernamePopup(App().Root().AddChild().Add<Canvas>().Owner());
    std::vector<std::string> picked;
    popup.UserNamePicked.Subscribe(App(), [&](const std::string& name) { picked.push_back(name); });
    Popups().ShowPopup(PopupType::EnterUsername);
    for (const auto& [name, valid] : {std::pair("A", false), std::pair("Al", true)}) {
        popup.UserNameInputField->SetText(name);
        popup.UserNameInputField->Changed.Raise(name);
        EXPECT_EQ(popup.ApplyButton->IsInteractable(), valid);
        // Called directly, even when the button is disabled: the method itself has to refuse "A",
        // keep the popup open and hand nothing over.
        popup.PickUsername();
        game.Run(1);
        EXPECT_EQ(popup.IsOpen(), !valid);
    }
    EXPECT_THAT(picked, ElementsAre("Al"));
}

TEST(Names, FollowTheirRules) {
    // Hyphens, spaces, digits and signs drop out, the first letter becomes a capital and the rest
    // small. Twelve letters are cut to eleven, Georgian stays as typed, and a name may come out
    // empty.
    const std::pair<const char*, const char*> nicknames[] = {
        {"Анна-Мария 2", "Аннамария"}, {"aBCDEFGHIJKL", "Abcdefghijk"}, {"ნინო!", "ნინო"}, {"ё1\xFF", ""}};
    for (const auto& [typed, nickname] : nicknames) EXPECT_EQ(ToNickname(typed), nickname);
    // Without the signs, thirteen letters remain; the cut at eleven takes off the final "Jr".
    EXPECT_EQ(HandleApple::ValidateNickname("O'Brien-Smith Jr"), "Obriensmith");

    // The popup's rule is a different one: it takes a dot inside the name but not at the start,
    // refuses digits and wants at least two letters. It also refuses the eleven letters that
    // ToNickname lets through.
    for (const char* name : {"Al", "Anna.K", "Анна"}) EXPECT_TRUE(EnterUsernamePopup::NameIsValid(name)) << name;
    for (const char* name : {"", "A", ".Al", "Анна2", "Abcdefghijk"}) {
        EXPECT_FALSE(EnterUsernamePopup::NameIsValid(name)) << name;
    }
}

}  // namespace
}  // namespace tavik
