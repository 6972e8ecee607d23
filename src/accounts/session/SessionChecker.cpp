#include "accounts/session/SessionChecker.h"

#include "accounts/session/AuthManager.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

constexpr float kRetryDelay = 3;

}  // namespace

void SessionChecker::Awake() {
    Ref<SessionChecker>& instance = App().State<Ref<SessionChecker>>();
    if (instance && instance->IsLive()) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossScenes();
    Init();
}

void SessionChecker::Init() {
    AuthManager* auth = Managers::Find<AuthManager>();
    if (!auth) return;
    if (auth->IsAuthorized()) return Owner().Destroy();
    if (!Managers::Preferences().HasUserRating()) return GoToAuthScreen();

    auth->PassedAuthorization.Subscribe(*this, &SessionChecker::OnPassedAuthorization);
    auth->FailedVerifyToken.Subscribe(*this, &SessionChecker::OnFailedVerifyToken);
    CheckToken();
}

void SessionChecker::CheckToken() {
    if (!Managers::Preferences().HasSession()) return GoToAuthScreen();
    Managers::Auth().VerifyToken();
}

void SessionChecker::OnPassedAuthorization() {
    Owner().Destroy();
}

void SessionChecker::OnFailedVerifyToken(const HttpResponseResult& result) {
    if (result.IsInvalidLoginAccreditation()) return GoToAuthScreen();
    Invoke(&SessionChecker::CheckToken, kRetryDelay);
}

void SessionChecker::GoToAuthScreen() {
    Owner().Destroy();
    Managers::Scenes().LoadScene(scenes::kAuthorization);
}

}  // namespace tavik
