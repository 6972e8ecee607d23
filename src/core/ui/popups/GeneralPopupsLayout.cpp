/*
 * Builds the node trees of the rating popup, the tutorial step and the screen for an unavailable
 * server, and connects their buttons. Each builder starts from a dialog of the kit, attaches the
 * component that runs it and returns that component. The tutorial rearranges the standard dialog
 * and gives its `ClipPlayer` two clips from `TutorialClip`, under the names that `PopupTutorial`
 * plays.
 */
#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/Kit.h"
#include "core/ui/popups/GeneralPopups.h"
#include "core/ui/popups/WarningPopupAnimation.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/motion/Clip.h"

namespace tavik {
namespace {

constexpr int kStars = 5;
constexpr float kTutorialWidth = 920;
/// A step sits between the trick and the player's hand, and hides neither.
constexpr float kTutorialAboveHand = 108;
/// Wide enough for "Main menu" on one line in every language.
constexpr float kTutorialButtonsWidth = 250;
/// Light enough to follow on the table what the step talks about.
constexpr float kTutorialDarkness = 0.25f;
constexpr float kTutorialRise = 32;

/// Takes a tutorial step from one degree of presence (0 gone, 1 there) to the other.
Clip TutorialClip(const ui::DialogView& dialog, bool shows, float seconds) {
    // The lambda refers to the backdrop and the content themselves, not to `dialog`, which is a
    // local of the builder and gone by the time a clip plays.
    const auto pose = [&backdrop = dialog.Backdrop, &content = dialog.Content, shows](Node&, float presence) {
        // A showing clip has the nodes active from its first moment, though still transparent. A
        // hiding clip keeps them active until the presence reaches 0.
        const bool visible = shows || presence > 0;
        backdrop.SetAlpha(kTutorialDarkness * presence).SetActive(visible);
        // The content rises into place: a presence of 0 puts it at -32, 0.5 at -16 and 1 at 0.
        content.SetActive(visible).SetLocalScale(1).SetAnchoredY(kTutorialRise * (presence - 1));
        // Input is blocked by the step from the start of showing, and let through during the whole
        // of hiding, so a fading step cannot be tapped again.
        content.Get<CanvasGroup>()->SetAlpha(presence).BlocksRaycasts = shows;
    };
    // The keys pair a time with a presence: hiding in 0.15 seconds goes from 1 at time 0 to 0 at
    // time 0.15.
    return Clip().Animate({}, {{0, shows ? 0.0f : 1.0f}, {seconds, shows ? 1.0f : 0.0f}}, pose);
}

/// Whoever has played the tutorial through is not offered it again.
void FinishTutorial() {
    Managers::Preferences().SetDontShowTutorialMessage(true);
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
    // One component fills both fields: `Popup` uses `Animation` for the immediate forms, while
    // `PopupRateUs` calls `WarningPopupAnim` in its own `Show` and `Hide`.
    popup.Animation = popup.WarningPopupAnim = animation;
    // The popup has a backdrop of its own, set above, so it asks for no shared one.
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
    dialog.Content.Get<StackLayout>()->SetOptions(
        {.Padding = {theme::kPadding, kTutorialAboveHand}, .Along = Align::End});
    dialog.Card.Get<StackLayout>()->SetOptions({.Gap = 0, .Padding = {0, theme::kSmallGap}});
    // The standard title and action row are switched off because this step puts its own words and
    // buttons side by side in the body.
    dialog.Title.Owner().Parent()->SetActive(false);
    dialog.Actions.SetActive(false);

    Node& row = ui::Row(dialog.Body, {.Gap = theme::kMargin});
    Node& words = ui::Grow(ui::Column(row, {.Gap = 4}));
    popup.TitleLabel = ui::Heading(words, {}, {.Name = "Title", .Color = theme::kGold});
    popup.MessageLabel = ui::Text(words, {}, {.Name = "Message"});

    Node& buttons = ui::Sized(ui::Column(row), {kTutorialButtonsWidth, 0});
    popup.CloseButton = ui::GoldButton(buttons, "Common/Next").OnClick(popup, &Popup::Hide).Owner();
    // Hidden at first; `PopupTutorial::Init` then shows either this panel or `CloseButton`,
    // depending on `IsLast`.
    popup.LastPanel = ui::Hidden(ui::Column(buttons, {.Gap = theme::kSmallGap}));
    ui::QuietButton(*popup.LastPanel, "Popup/Tutorial/Rules", "menu_book").OnClick(popup, &PopupTutorial::ShowRules);
    // This does not go through `Hide`, so the table is not asked for its next action but left for
    // the main menu.
    ui::GoldButton(*popup.LastPanel, "Popup/Tutorial/Finish").OnClick(popup, FinishTutorial);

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
    // No `Popup` is attached here that could open the dialog, so the builder activates the content
    // itself.
    dialog.Content.SetActive(true);
    return screen;
}

}  // namespace tavik
