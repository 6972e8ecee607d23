/*
 * Drives the sign-in buttons, the web starter, the Facebook check and the page and bridge
 * listeners with scripted answers from the social networks, and checks what reaches the game's
 * server. The fixture puts a fake Facebook into the app's SocialNetworks, so a test moves a flow
 * on by hand: it sets a token, finishes the start, then answers the login or the profile request.
 * A callback can be answered only after the code under test has handed it over, which fixes the
 * order of these calls. Results are read from the recorded request bodies and from a button's
 * Block node, the cover that a failure has to lift.
 */
#include <gmock/gmock.h>

#include "accounts/session/AuthManager.h"
#include "accounts/signin/platforms/BridgeButtons.h"
#include "accounts/signin/platforms/HandleFacebook.h"
#include "accounts/signin/platforms/PhoneAccounts.h"
#include "accounts/signin/web/AuthStarterWebGL.h"
#include "accounts/signin/web/SocialApiListener.h"
#include "support/TestGame.h"

namespace tavik {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Answers when the test says so.
struct FakeFacebook : FacebookSdk {
    bool Initialized = false;
    std::optional<AccessToken> Token;
    // Holds one entry for each LogIn call, with the permissions it asked for, so an empty inner
    // list still counts as a login.
    std::vector<std::vector<std::string>> Logins;
    int ProfileRequests = 0;
    // Each callback field keeps just the latest callback handed over; a new request replaces the
    // one before it.
    Callback<> Ready;
    Callback<const LoginResult&> LoginAnswer;
    Callback<const GraphResult&> ProfileAnswer;

    bool IsInitialized() const override { return Initialized; }
    // Keeps the callback without calling it, so the SDK counts as starting until FinishStarting.
    void Init(Callback<> ready) override { Ready = ready; }
    std::optional<AccessToken> CurrentAccessToken() const override { return Token; }
    void LogOut() override { Token.reset(); }

    void LogIn(const std::vector<std::string>& permissions, Callback<const LoginResult&> answered) override {
        Logins.push_back(permissions);
        LoginAnswer = answered;
    }

    void Get(const std::string& /*path*/, Callback<const GraphResult&> answered) override {
        ++ProfileRequests;
        ProfileAnswer = answered;
    }

    // The flag goes up before the callback runs, so code that asks IsInitialized from within Ready
    // sees a started SDK.
    void FinishStarting() {
        Initialized = true;
        Ready();
    }

    // No token plays a cancelled login. LoginAnswer is emptied before it is called because its
    // handler may ask for another login at once; clearing it afterwards would throw that new
    // callback away.
    void AnswerLogin(std::optional<AccessToken> token) {
        Token = token;
        std::exchange(LoginAnswer, {})({.Cancelled = !token, .Token = token});
    }
};

const FacebookSdk::AccessToken kAnna{"anna", "annas-token"};

struct Networks : testing::Test {
    TestGame game{Json::Object({{"SocialPlatform", "FB"}})};
    // Members are built in order of declaration, so this must stay below the game, whose app
    // InstallFacebook reaches into.
    FakeFacebook& facebook = InstallFacebook();

    static FakeFacebook& InstallFacebook() {
        // SocialNetworks owns the fake; the returned reference holds as long as this pointer is
        // not replaced.
        auto& sdk = App().Get<SocialNetworks>().Facebook;
        sdk = std::make_unique<FakeFacebook>();
        return static_cast<FakeFacebook&>(*sdk);
    }

    template <class T>
    T& Add() {
        auto& component = App().Root().AddChild().Add<T>();
        // Gives the component its first frames before a test uses it. One that may remove itself
        // in that time must not come through here, as the returned reference would dangle.
        game.Run(0.1);
        return component;
    }

    template <class Handler>
    Handler& AddButton() {
        auto& handler = Add<Handler>();
        // The cover starts inactive, so a test that finds it active knows that the handler raised
        // it.
        handler.Block = handler.Owner().AddChild().SetActive(false);
        return handler;
    }

    std::vector<std::string> SentTo(const std::string& operation) const {
        std::vector<std::string> bodies;
        for (const HttpRequest& request : game.Server->RequestsTo("/api/users/" + operation)) {
            bodies.push_back(request.Body);
        }
        return bodies;
    }
};

TEST_F(Networks, FacebookSendsTheProfileOrLiftsTheCover) {
    auto& button = AddButton<HandleFacebook>();
    // A token that is there before the start makes a login needless: once started, the button goes
    // straight to the profile, and Logins stays empty.
    facebook.Token = kAnna;
    button.LogIn();
    facebook.FinishStarting();
    EXPECT_TRUE(button.Block->IsActive());
    facebook.ProfileAnswer({.Error = "down"});
    EXPECT_FALSE(button.Block->IsActive());

    button.LogIn();
    // This time the SDK has started, so LogIn asks for the profile at once. The reply has a
    // picture but no first name, and the body then carries username=guest.
    facebook.ProfileAnswer({.Reply = Json::Parse(R"({"picture": {"data": {"url": "face"}}})")});
    EXPECT_THAT(facebook.Logins, IsEmpty());
    EXPECT_THAT(SentTo("sign_up_fb"), ElementsAre("fb_id=anna&access_token=annas-token&username=guest&avatar=face"));
}

TEST_F(Networks, AFreshFacebookLinkNeverUsesTheEarlierLogin) {
    auto& button = AddButton<HandleFacebook2>();
    facebook.Token = {"earlier", "earlier-token"};
    button.LogIn();
    facebook.FinishStarting();
    // The earlier token is dropped once the SDK has started, before the new login is answered.
    EXPECT_FALSE(facebook.Token);
    facebook.AnswerLogin({});
    EXPECT_FALSE(button.Block->IsActive());

    button.LogIn();
    facebook.AnswerLogin(kAnna);
    // Two logins, each without permissions: the cancelled one and the one that brought the token.
    EXPECT_THAT(facebook.Logins, ElementsAre(IsEmpty(), IsEmpty()));
    EXPECT_THAT(SentTo("append_fb"), ElementsAre("fb_id=anna&access_token=annas-token"));
}

TEST_F(Networks, TheWebStartAsksFacebookUntilItHasALoginAndAProfile) {
    auto& starter = Add<AuthStarterWebGL>();
    starter.Subscribe();
    starter.SignIn();
    facebook.FinishStarting();
    // A cancelled login is followed by another request at once, which is why the next line finds a
    // callback to answer.
    facebook.AnswerLogin({});
    facebook.AnswerLogin(kAnna);
    const auto toRead = ElementsAre("public_profile", "email");
    EXPECT_THAT(facebook.Logins, ElementsAre(toRead, toRead));

    facebook.ProfileAnswer({.Error = "down"});
    // A failed profile is asked for again after about a second: not yet at 0.9, but by 1.1.
    game.Run(0.9);
    EXPECT_EQ(facebook.ProfileRequests, 1);
    game.Run(0.2);
    EXPECT_EQ(facebook.ProfileRequests, 2);

    // The answer must be in place before the profile arrives, since the profile sets off the
    // sign-up.
    game.Server->Answer("/api/users/sign_up_fb", R"({"data": {"user_id": "7", "jwt": "token-7"}})", 201);
    facebook.ProfileAnswer({.Reply = Json::Object({{"first_name", "Anna"}})});
    game.Run(1);
    EXPECT_THAT(SentTo("sign_up_fb"), ElementsAre(HasSubstr("username=Anna")));
    EXPECT_TRUE(Managers::Auth().IsAuthorized());
}

TEST_F(Networks, TheFacebookCheckSignsInOnlyWithALoginThatIsThere) {
    auto& check = Add<CheckAuthFB>();
    check.Run();
    // The first Run had no token even when the start finished, so the single request below can
    // come only from the second Run.
    facebook.FinishStarting();
    facebook.Token = kAnna;
    check.Run();
    EXPECT_THAT(facebook.Logins, IsEmpty());
    EXPECT_THAT(SentTo("sign_in_fb"), ElementsAre(AllOf(HasSubstr("\"anna\""), HasSubstr("annas-token"))));
}

TEST_F(Networks, GameCenterSendsNothingAndEachOfItsFailuresLiftsTheCover) {
    auto& button = AddButton<HandleGameCenter>();
    // Drops what was requested while the game and the button started, so the check below speaks
    // for the three calls alone.
    game.Server->Requests.clear();
    button.Auth();
    button.Append();
    button.StartAuth();
    EXPECT_TRUE(game.Server->Requests.empty());
    EXPECT_FALSE(button.Block->IsActive());

    GameCenterEvents& events = App().Get<SocialNetworks>().GameCenter;
    const std::function<void()> failures[] = {[&] { events.Disabled.Raise(); },
                                              [&] { events.FailedToAuthenticate.Raise("no"); },
                                              [&] { events.IdentitySignatureFailed.Raise("no"); }};
    for (const auto& fail : failures) {
        // Raised by hand before each failure, as the calls above leave the cover down.
        button.Block->SetActive(true);
        fail();
        EXPECT_FALSE(button.Block->IsActive());
    }
}

TEST_F(Networks, ABridgesLoginIsSentOnlyByTheButtonThatAskedLast) {
    auto& signIn = AddButton<HanfleOdnoklassniki>();
    auto& link = AddButton<HanfleOdnoklassniki>();
    signIn.Auth();
    // The failure must end the first button's wait. Both buttons hear the same handler instance,
    // so one still waiting would send sign_up_ok when the link's login arrives.
    OkMessageHandler::Instance().RouteMessage("auth_error", "cancelled");
    link.Append();
    OkMessageHandler::Instance().RouteMessage("auth_pass", R"({"access_token": "tok", "session_secret_key": "key"})");
    EXPECT_THAT(SentTo("sign_up_ok"), IsEmpty());
    EXPECT_THAT(SentTo("append_ok"), ElementsAre("access_token=tok&access_token_secret_key=key"));
}

TEST_F(Networks, ThePagesMessagesReachTheFirstListenerUnlessTheyAreErrors) {
    using L = SocialApiListener;
    L& listener = Add<L>();
    // Held in a Ref, not through Add, because the second listener is gone after the first frames
    // while the instance remains the first.
    const Ref<L> second = App().Root().AddChild().Add<L>();
    game.Run(0.1);
    EXPECT_FALSE(second);
    EXPECT_EQ(L::instance(), &listener);

    struct Case {
        std::function<void(L&, const std::string&)> receive;
        L::TextEvent L::*event;
        // Whether a text such as "error 5" still reaches the event's subscribers or is held back.
        bool passesErrors;
    };
    const Case cases[] = {
        {&L::OnUserPassedAuthorization, &L::onUserPassedAuthorisationEventHandler, true},
        {&L::OnErrorAuthorization, &L::onErrorAuthorisationEventHandler, true},
        {&L::OnGroupJoinVkgames, &L::onGroupJoinVkgamesEventHandler, true},
        {&L::OnGroupJoinPollwick, &L::onGroupJoinPollwickEventHandler, true},
        {&L::OnReceivedSendRequest, &L::onReceivedSendRequestEventHandler, true},
        {&L::OnReceivedFullOwnerInfo, &L::onReceivedFullOwnerInfoEventHandler, false},
        {&L::OnFriendsListReceived, &L::friendsListReceived, false},
        {&L::OnReceivedFriendsForInvite, &L::onReceivedFriendsForInviteEventHandler, false},
        {&L::OnReceivedFriendsForRequest, &L::onReceivedFriendsForRequestEventHandler, false},
        {&L::OnWallShare, &L::OnWallShared, false},
    };
    for (const Case& each : cases) {
        // The handler captures this string by reference, so it must be unsubscribed before the
        // round ends; the listener outlives the string and raises events again below.
        std::string heard;
        (listener.*each.event).Subscribe(listener, [&](const std::string& text) { heard += text; });
        each.receive(listener, "news ");
        each.receive(listener, "error 5");
        EXPECT_EQ(heard, each.passesErrors ? "news error 5" : "news ") << "case " << &each - cases;
        (listener.*each.event).Unsubscribe(listener);
    }

    // Tokens and the owner's details must stay out of the log; the shared endings let one search
    // cover both tokens.
    listener.OnAccessTokenInvalidated("old-token");
    listener.OnUserPassedAuthorization("new-token");
    listener.OnReceivedFullOwnerInfo(R"({"first_name": "Anna-owner"})");
    EXPECT_THAT(game.Log.Text(), Not(HasSubstr("-token")));
    EXPECT_THAT(game.Log.Text(), Not(HasSubstr("-owner")));
}

}  // namespace
}  // namespace tavik
