/*
 * Signs a web player in through the network whose page hosts the game, VK or Facebook. Subscribe
 * has to come before SignIn, since the outcome arrives through AuthManager's events: success leads
 * to StartGame, failure to SignUp after a short wait. VK takes its credentials from the page,
 * while Facebook first needs a ready SDK, an access token and the player's profile.
 */
#include "accounts/signin/web/AuthStarterWebGL.h"

#include "accounts/session/AuthManager.h"
#include "accounts/signin/platforms/HandleFacebook.h"
#include "accounts/signin/web/SocialApiManager.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/scenes/TScenesManager.h"

namespace tavik {
namespace {

constexpr float kSignUpRetryDelay = 0.5f;
constexpr float kGraphRetryDelay = 1;

bool RunsIn(SocialPlatform network) {
    return Managers::Settings().SocialPlatform == network;
}

AuthParams VkCredentials() {
    const SocialApi& page = Managers::SocialApi().Api();
    return {.AuthType = AuthType::webgl_vk, .SocialId = page.GetUserId(), .AuthKey = page.GetAuthKey()};
}

}  // namespace

FirstResponseVK::FirstResponseVK(std::string_view reply) {
    const Json root = Json::Parse(reply);
    // An empty list leaves all four fields empty.
    if (root["response"].Items().empty()) return;
    const Json& user = root["response"].Items().front();
    Id = user["id"].Text();
    FirstName = user["first_name"].Text();
    LastName = user["last_name"].Text();
    // Turns escaped slashes into plain ones: "a\/b" becomes "a/b".
    Photo = ReplaceAll(user["photo_200"].Text(), "\\/", "/");
}

void AuthStarterWebGL::Subscribe() {
    AuthManager& auth = Managers::Auth();
    auth.PassedAuthorization.Subscribe(*this, &AuthStarterWebGL::StartGame);
    auth.FailedAuthorization.Subscribe(*this, [this] { Invoke(&AuthStarterWebGL::SignUp, kSignUpRetryDelay); });
}

void AuthStarterWebGL::UnSubscribe() {
    Managers::Auth().Unsubscribe(*this);
}

void AuthStarterWebGL::SignIn() {
    if (RunsIn(SocialPlatform::VK)) Managers::Auth().SignIn(VkCredentials());
    if (RunsIn(SocialPlatform::FB)) facebook::WhenReady({*this, &AuthStarterWebGL::OnInitFbComplete});
}

void AuthStarterWebGL::SignUp() {
    if (RunsIn(SocialPlatform::FB)) SignUpFB();
    if (!RunsIn(SocialPlatform::VK)) return;

    // If the page's first reply lists no player, the sign-up still goes out, with name and photo
    // blank.
    const FirstResponseVK player(Managers::SocialApi().Api().GetFirstApiResult());
    AuthParams params = VkCredentials();
    params.UserName = player.FirstName;
    params.AvatarURL = player.Photo;
    Managers::Auth().SignUp(params);
}

void AuthStarterWebGL::StartGame() {
    UnSubscribe();
    Managers::Scenes().LoadAsyncScene(scenes::kMainMenu);
}

void AuthStarterWebGL::OnInitFbComplete() {
    // This method is also the callback of the login below, so without a token it asks again each
    // time that login returns.
    if (facebook::Sdk().CurrentAccessToken()) return SignUpFB();
    facebook::LogInToRead({*this, &AuthStarterWebGL::OnInitFbComplete});
}

// Reaches AuthManager only once the profile has arrived; a Graph error repeats the request after
// one second, without limit.
void AuthStarterWebGL::SignUpFB() {
    const auto onProfile = [this](const FacebookSdk::GraphResult& result) {
        if (result.Error.empty()) {
            Managers::Auth().SignUp(facebook::Credentials(result.Reply));
        } else {
            log::Error("Facebook error: {}", result.Error);
            Invoke(&AuthStarterWebGL::SignUpFB, kGraphRetryDelay);
        }
    };
    facebook::Sdk().Get(facebook::kProfilePath, {*this, onProfile});
}

void CheckAuthFB::Run() {
    const auto check = [] {
        // Without a token nothing is sent, and no login is opened.
        if (facebook::Sdk().CurrentAccessToken()) Managers::Auth().SignIn(facebook::Credentials());
    };
    facebook::WhenReady({*this, check});
}

}  // namespace tavik
