/*
 * Gives the rating popup and the tutorial step their own ways to open and close, the first through
 * `WarningPopupAnim` and the second through named clips. Both ignore a call that would not change
 * their state, and both report changes through `SetOpened`.
 */
#include "core/ui/popups/GeneralPopups.h"

#include "core/LiveTable.h"
#include "core/RateUsManager.h"
#include "core/ui/popups/PopupController.h"
#include "core/ui/popups/WarningPopupAnimation.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/motion/Clip.h"
#include "engine/widgets/Localize.h"

namespace tavik {
namespace {

constexpr double kSecondsBeforeFirstReminder = 60;
constexpr float kReminderDelay = 1.2f;

}  // namespace

void PopupRateUs::Show(PopupInfo info) {
    if (IsOpen()) return;
    SetOpened(true, info);
    OnShow.Raise(info);
    WarningPopupAnim->Show();
    Init(info);
}

void PopupRateUs::Hide() {
    if (!IsOpen()) return;
    SetOpened(false);
    OnHide.Raise();
    WarningPopupAnim->Hide();
}

void PopupRateUs::RateUs() {
    RateUsManager::GoRateApp();
}

void PopupRateUs::Start() {
    // A scene that starts while `RealTime` is below 60 schedules no reminder; a later one has it
    // decided after 1.2 seconds.
    if (App().Time().RealTime() >= kSecondsBeforeFirstReminder) Invoke(RateUsManager::ReturnToMainMenu, kReminderDelay);
}

void PopupTutorial::Show(PopupInfo info) {
    if (IsOpen()) return;
    PopupAnimation->Play(kShowClip);
    SetOpened(true, info);
    Init(info);
}

void PopupTutorial::Hide() {
    if (!IsOpen()) return;
    PopupAnimation->Play(kHideClip);
    SetOpened(false);
    // The step must be marked closed by now: if the next action shows this popup again, `Show`
    // would ignore it while it is open.
    if (LiveTable* table = LiveTable::Instance()) table->NextAction();
}

void PopupTutorial::HideImmediately() {
    // A clip left running would go on posing the popup after it was hidden.
    PopupAnimation->Stop();
    Popup::HideImmediately();
}

void PopupTutorial::ShowRules() {
    Popups().ShowPopup(PopupType::GameRules);
}

void PopupTutorial::Init(PopupInfo info) {
    const auto* args = info.As<PopupTutorialArgs>();
    // Without tutorial arguments, the texts and buttons stay as they were.
    if (!args) return;
    Say(*TitleLabel, args->LocalizeKey + "/title");
    Say(*MessageLabel, args->LocalizeKey + "/message");
    LastPanel->SetActive(args->IsLast);
    CloseButton->SetActive(!args->IsLast);
}

void PopupServerUnavailable::CloseApplication() {
    App().Quit();
}

}  // namespace tavik
