#pragma once

#include "core/packs/DlcManager.h"
#include "engine/Component.h"

namespace tavik {

class Graphic;
class Label;
class LicenseTermsBlock;
struct HttpResponseResult;

/// Drives the start scene: shows the content packs arriving, waits for the terms of use to be accepted, and then takes
/// the player to the main menu or to the sign-in scene.
class AuthStarter : public Component {
public:
    Ref<tavik::LicenseTermsBlock> LicenseTermsBlock;
    /// The bar's glow and the bar.
    Ref<Graphic> DLCProgressBG, DLCProgress;
    Ref<Node> PrepareLabel, DownloadLabel, DoneLabel;
    Ref<Label> PrepareValue, DownloadProgressValue, DownloadPackValue;
    /// Says what the start waits for once it has failed for a while.
    Ref<Label> WaitingLabel;

    /// The terms are accepted.
    void ContinueStart();
    void CheckToken();
    float SmoothProgress() const { return _smoothProgress; }

    void Start() override;
    void Update() override;

private:
    enum class Stage { Preparing, Downloading, Done };

    Routine FollowDownloads();
    void ShowProgress(Stage stage, float fill);
    void ShowTrouble(DlcManager::Trouble trouble);

    void CheckPlatform();
    void OnPassedAuthorization(const HttpResponseResult& result);
    void OnFailedVerifyToken(const HttpResponseResult& result);
    void StartGame();
    void OpenAuthorization();
    void StopListening();

    int _tokenCounter = 0;
    /// Token checks that got no answer at all.
    int _unansweredChecks = 0;
    bool _downloading = false;
    float _smoothProgress = 0;
    DlcManager::Trouble _trouble = DlcManager::Trouble::None;
};

/// Fills a canvas with the start scene.
AuthStarter& BuildStartScreen(Node& canvas);
/// Starts drawing the start screen's largest pictures for the current screen, before there is a window to measure, so
/// that its first frame does not wait for them.
void PrepareStartScreen();

}  // namespace tavik
