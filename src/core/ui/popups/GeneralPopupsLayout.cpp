#include "core/LiveTable.h"
#include "core/ui/Kit.h"
#include "core/ui/popups/GeneralPopups.h"
#include "core/ui/popups/WarningPopupAnimation.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/motion/Clip.h"

namespace tavik {
namespace {

constexpr int kStars = 5;
constexpr float kTutorialWidth = 720;
/// Light enough to follow on the table what the step talks about.
constexpr float kTutorialDarkness = 0.25f;
constexpr float kTutorialRise = 32;

/// Takes a tutorial step from one degree of presence (0 gone, 1 there) to the other.
Clip TutorialClip(const ui::DialogView& dialog, bool shows, float seconds) {
    const auto pose = [&backdrop = dialog.Backdrop, &content = dialog.Content, shows](Node&, float presence) {
        const bool visible = shows || presence > 0;
        backdrop.SetAlpha(kTutorialDarkness * presence).SetActive(visible);
        content.SetActive(visible).SetLocalScale(1).SetAnchoredY(kTutorialRise * (presence - 1));
        content.Get<CanvasGroup>()->SetAlpha(presence).BlocksRaycasts = shows;
    };
    return Clip().Animate({}, {{0, shows ? 0.0f : 1.0f}, {seconds, shows ? 1.0f : 0.0f}}, pose);
}

void LeaveTable() {
    if (LiveTable* table = LiveTable::Instance()) table->ExitToMainMenu();
}

}  // namespace

PopupRateUs& BuildRateUsPopup(Node& parent) {
    const auto dialog = ui::DialogFrame(parent, "RateUs", "Popup/RateUs/Title");
    auto& animation = dialog.Root.Add<WarningPopupAnim>();
    animation.Blackout = dialog.Backdrop;
    animation.ContentRect = dialog.Content;
    animation.ContentGroup = dialog.Content.Get<CanvasGroup>();
    auto& popup = dialog.Root.Add<PopupRateUs>(PopupType::RateUs);
    popup.Animation = popup.WarningPopupAnim = animation;
    popup.BlackoutType = 0;

    Node& stars = ui::Row(dialog.Body, {.Gap = 4, .Along = Align::Center});
    for (int i = 0; i < kStars; ++i) ui::Icon(stars, "star", 64, theme::kGold);
    ui::Paragraph(dialog.Body, "Popup/RateUs/Text");
    ui::QuietButton(dialog.Actions, "Common/Later").OnClick(popup, &Popup::Hide);
    ui::GoldButton(dialog.Actions, "Popup/RateUs/Rate")
        .OnClick(popup, &PopupRateUs::RateUs)
        .OnClick(popup, &Popup::Hide);
    return popup;
}

PopupTutorial& BuildTutorialPopup(Node& parent) {
    const auto dialog = ui::Dialog<PopupTutorial>(parent, PopupType::Tutorial, {}, kTutorialWidth);
    PopupTutorial& popup = dialog.Popup;
    popup.TitleLabel = dialog.Title;
    dialog.Title.SetColor(theme::kGold).SetActive(true);
    popup.MessageLabel = ui::Paragraph(dialog.Body, {}, {.Name = "Message"});

    popup.CloseButton = ui::GoldButton(dialog.Actions, "Common/Next").OnClick(popup, &Popup::Hide).Owner();
    popup.LastPanel = ui::Hidden(ui::Row(dialog.Actions, {.Across = Align::Fill, .Even = true}));
    ui::QuietButton(*popup.LastPanel, "Popup/Tutorial/Rules", "menu_book").OnClick(popup, &PopupTutorial::ShowRules);
    ui::GoldButton(*popup.LastPanel, "Popup/Tutorial/Finish").OnClick(popup, LeaveTable);

    popup.PopupAnimation = dialog.Root.Add<ClipPlayer>();
    popup.PopupAnimation->AddClip(PopupTutorial::kShowClip, TutorialClip(dialog, true, 0.25f));
    popup.PopupAnimation->AddClip(PopupTutorial::kHideClip, TutorialClip(dialog, false, 0.15f));
    return popup;
}

PopupServerUnavailable& BuildServerUnavailableScreen(Node& parent) {
    ui::Felt(parent);
    const auto dialog = ui::DialogFrame(parent, "ServerUnavailable", "Popup/ServerUnavailable/Title");
    auto& screen = dialog.Add<PopupServerUnavailable>();
    ui::Emblem(dialog.Body, "cloud_off");
    ui::Paragraph(dialog.Body, "Popup/ServerUnavailable/Text");
    ui::GoldButton(dialog.Actions, "Popup/ServerUnavailable/Quit")
        .OnClick(screen, &PopupServerUnavailable::CloseApplication);
    dialog.Content.SetActive(true);
    return screen;
}

}  // namespace tavik
