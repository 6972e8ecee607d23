/*
 * Runs the start scene from the downloads to the change of scene. Start launches a routine that
 * follows the packs and then has LicenseTermsBlock check the terms; that block calls
 * ContinueStart, which subscribes to AuthManager and checks the stored session. From there the
 * events decide between the main menu, the sign-in scene and another token check after a pause.
 */
#include "accounts/startup/AuthStarter.h"

#include "accounts/session/AuthManager.h"
#include "accounts/signin/NewAccounts.h"
#include "accounts/startup/LicenseTermsBlock.h"
#include "core/Managers.h"
#include "core/device/AnalyticsManager.h"
#include "core/packs/DlcManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "engine/Routine.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"
#include "net/HttpResponseResult.h"

namespace tavik {
namespace {

constexpr float kProgressEasing = 10;
constexpr float kPauseWhenDone = 0.2f;
constexpr float kTokenRetryDelay = 1.5f;
/// After so many retries a player whose profile is known may play without the server.
constexpr int kTokenMaxCount = 3;

}  // namespace

void AuthStarter::Start() {
    StartRoutine(FollowDownloads());
}

void AuthStarter::Update() {
    // Covers a share of the remaining gap each frame: 0.02 s gives 0.2 of it, and a frame of 0.1 s
    // or longer closes it at once. The clamp prevents overshooting.
    _smoothProgress =
        Lerp(_smoothProgress, Managers::DLC().Progress(), Clamp01(App().Time().DeltaTime() * kProgressEasing));
}

Routine AuthStarter::FollowDownloads() {
    const DlcManager& packs = Managers::DLC();
    while (!packs.IsDone()) {
        // Stays set once a pack has been seen partway, so the labels don't flip back to Preparing
        // between packs.
        _downloading |= packs.PackProgress() > 0 && packs.PackProgress() < 1;
        ShowProgress(_downloading ? Stage::Downloading : Stage::Preparing, _smoothProgress);
        co_await NextFrame{};
    }
    ShowProgress(Stage::Done, 1);
    co_await Seconds{kPauseWhenDone};
    LicenseTermsBlock->Check();
}

void AuthStarter::ShowProgress(Stage stage, float fill) {
    DLCProgressBG->SetFillAmount(fill);
    DLCProgress->SetFillAmount(fill);
    PrepareLabel->SetActive(stage == Stage::Preparing);
    PrepareValue->SetActive(stage == Stage::Preparing);
    DownloadLabel->SetActive(stage == Stage::Downloading);
    DownloadPackValue->SetActive(stage == Stage::Downloading);
    DownloadProgressValue->SetActive(stage == Stage::Downloading);
    DoneLabel->SetActive(stage == Stage::Done);

    const DlcManager& packs = Managers::DLC();
    PrepareValue->SetText(fmt::format("{:.0f}%", _smoothProgress * 100));
    DownloadPackValue->SetText(fmt::format("PACK {}/{}", packs.CurrentPack(), packs.PacksCount()));
    DownloadProgressValue->SetText(fmt::format("{:.0f} / {:.0f} KB", packs.DownloadedKBytes(), packs.TotalKBytes()));
    ShowTrouble(stage == Stage::Done ? DlcManager::Trouble::None : packs.Waiting());
}

void AuthStarter::ShowTrouble(DlcManager::Trouble trouble) {
    // ShowProgress comes here every frame during the downloads, so the label is touched only when
    // the trouble changes.
    if (std::exchange(_trouble, trouble) == trouble) return;
    WaitingLabel->Owner().SetActive(trouble != DlcManager::Trouble::None);
    if (trouble == DlcManager::Trouble::NoServer) Say(*WaitingLabel, {"Start/NoServer"});
    if (trouble == DlcManager::Trouble::DownloadFails) Say(*WaitingLabel, {"Start/DownloadFails"});
}

void AuthStarter::ContinueStart() {
    // Drops earlier subscriptions and any waiting retry, so a second call can't handle one event
    // twice.
    StopListening();
    AuthManager& auth = Managers::Auth();
    auth.PassedAuthorization.Subscribe(*this, &AuthStarter::OnPassedAuthorization);
    auth.FailedVerifyToken.Subscribe(*this, &AuthStarter::OnFailedVerifyToken);
    auth.FailedAuthorization.Subscribe(*this, &AuthStarter::OpenAuthorization);
    CheckToken();
}

void AuthStarter::CheckToken() {
    if (!Managers::Preferences().HasSession()) return CheckPlatform();
    Managers::Auth().VerifyToken();
}

void AuthStarter::CheckPlatform() {
    const UserPreferenceManager& preferences = Managers::Preferences();
    // Without old credentials there is nothing to try. If the try below fails, FailedAuthorization
    // leads to the same sign-in scene.
    if (!preferences.HasLegacyEmailPassword()) return OpenAuthorization();
    Managers::Analytics().SendAuthTry(NameOf(AuthType::legacy_ep));
    Managers::Auth().SignUp({.AuthType = AuthType::legacy_ep,
                             .Email = preferences.LegacyEmail(),
                             .Password = preferences.LegacyPassword()});
}

void AuthStarter::OnPassedAuthorization(const HttpResponseResult& result) {
    NoteNewGuest(result);
    // When ShowTransfer returns true, the scene stays and the game isn't started from here.
    if (!ShowTransfer(result)) StartGame();
}

void AuthStarter::OnFailedVerifyToken(const HttpResponseResult& result) {
    // Rejected credentials wouldn't improve with a retry, so they skip the counter.
    if (result.IsInvalidLoginAccreditation()) return CheckPlatform();
    // With the limit of 3, failures one to three retry and the fourth starts the game. The counter
    // moves only when a rating is stored; without one the retries go on without limit.
    if (Managers::Preferences().HasUserRating() && ++_tokenCounter > kTokenMaxCount) return StartGame();
    Invoke(&AuthStarter::CheckToken, kTokenRetryDelay);
}

void AuthStarter::StartGame() {
    StopListening();
    Managers::Scenes().LoadAsyncScene(scenes::kMainMenu);
}

void AuthStarter::OpenAuthorization() {
    StopListening();
    Managers::Scenes().LoadScene(scenes::kAuthorization);
}

// Runs before each scene change, so that a late answer or a waiting retry can't start another.
void AuthStarter::StopListening() {
    Managers::Auth().Unsubscribe(*this);
    CancelInvoke();
}

}  // namespace tavik
