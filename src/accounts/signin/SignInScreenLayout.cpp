/*
 * Builds the sign-in scene in code and wires its widgets to the components that act on them. Three
 * forms share one masked area beside the side panel, whose menu asks the animator to swap them.
 * The busy cover is made first, because the forms, the platform buttons and the e-mail popup are
 * handed a reference to it. Results come back through the authorization events, which
 * AuthorizationLogic and the country choice both listen to.
 */
#include "accounts/countries/ChooseCountry.h"
#include "accounts/session/AuthManager.h"
#include "accounts/signin/AuthScreenAnimator.h"
#include "accounts/signin/AuthorizationLogic.h"
#include "accounts/signin/guest/HandleGuestIOS.h"
#include "accounts/signin/legacy/AccountTransfer.h"
#include "accounts/signin/legacy/PopupLegacyEmail.h"
#include "accounts/signin/platforms/PlatformButtons.h"
#include "accounts/startup/PopupUpdateClient.h"
#include "core/Managers.h"
#include "core/debug/DebugPanel.h"
#include "core/ui/Kit.h"
#include "core/ui/popups/MessagePopups.h"
#include "core/ui/popups/PopupController.h"
#include "engine/draw/Mask.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

// The forms are measured in the table's units, like their slides.
constexpr float kFormWidth = 464;
// The animator's two positions for the list, 100 and -100, lie 200 apart, so one slide moves it by
// exactly this width. Change them together.
constexpr float kCountryListWidth = 200;
// The main canvas has order 0, so popups lie above the forms and the cover above both, which lets
// it block a popup's buttons as well.
constexpr int kPopupsOrder = 10, kCoverOrder = 20;

void BuildSidePanel(Node& canvas, AuthScreenAnimator& animator) {
    Node& side = ui::Column(canvas, {.Gap = 4, .Padding = {20, theme::kMargin, 20, theme::kGap}}).SetName("Side");
    // The anchors span the full height of the left edge, so the height of 0 adds nothing to it.
    // The width is the one from which the animator works out where forms hide.
    side.SetAnchors(align::BottomLeft, align::TopLeft)
        .SetPivot(align::Left)
        .SetSizeDelta({animator.MiniProfileWidth, 0});
    ui::Background(side, theme::kInk, 0).SetShadow(16, {4, 0}, 0.4f);
    ui::Art(side, "brand/logo", {270, 156});
    ui::Paragraph(side, "SignIn/Tagline", {.Size = 19, .Color = theme::kMuted});
    ui::Spacer(side);
    ui::MenuItem(side, "SignIn/NewPlayer", "person_add").OnClick(animator, &AuthScreenAnimator::ShowRegistration);
    ui::MenuItem(side, "SignIn/HaveAccount", "login").OnClick(animator, &AuthScreenAnimator::ShowLogin);
    ui::MenuItem(side, "SignIn/Help", "help_outline").OnClick(animator, &AuthScreenAnimator::ShowRecover);
    ui::Spacer(side);
    BuildVersionLabels(side);
}

struct Form {
    Node& Root;
    /// Between the root and the panel, for sliding the one within the other.
    Node& Fields;
    Node& Panel;
};

// The two nested nodes can move independently: the animator slides the root to swap forms, and the
// registration form's fields to make room for the countries.
Form BuildForm(Node& area, std::string name, Words title) {
    Node& root = area.AddChild(std::move(name)).Stretch();
    Node& fields = root.AddChild().Stretch();
    Node& panel = ui::At(ui::Panel(fields), align::Right, {-theme::kMargin, 0}, Vec2{kFormWidth, 0});
    ui::Title(panel, std::move(title), {.Name = "Title", .Size = 28, .Centered = true});
    return {root, fields, panel};
}

/// A guest's sign-up carries no country, so the one on the form follows it.
void SendCountryAfterSignUp(ChooseCountry& countries) {
    // Runs on every change of country and every press of the create button, so the earlier
    // subscription is dropped first. Three calls still leave one listener and send one request.
    Managers::Auth().Unsubscribe(countries);
    Managers::Auth().PassedAuthorization.Subscribe(countries, [&countries](const HttpResponseResult& result) {
        // The code is read when the reply arrives, so a change made while the sign-up was running
        // still counts. Signing in to an existing account leaves its country alone.
        if (IsNewAccount(result)) Managers::Http().SetCountry(countries.GetCountryCode(), {});
    });
}

ChooseCountry& BuildCountryChoice(const Form& form, Node& row, AuthScreenAnimator& animator) {
    // The list hangs on the root, beside the fields rather than inside them, so it keeps its own
    // place when they are pushed aside.
    ChooseCountry& countries = BuildCountryList(form.Root);
    animator.ChooseCountry =
        countries.Owner().SetAnchors(align::BottomRight, align::TopRight).SetSizeDelta({kCountryListWidth, 0});
    countries.LoginScreenAnimator = animator;

    Node& flag = ui::Background(row.AddChild("Country").SetSize({64, theme::kControlHeight})).Owner();
    ui::Pressable(flag).OnClick(countries,
                                [&countries] { countries.Owner().IsActive() ? countries.Hide() : countries.Show(); });
    countries.CountryImage = ui::Art(flag, {}, {44, 33}).SetSprite(FlagOf(countries.GetCountryCode()));
    // The sign-up itself carries the default country. Picking another here also covers a guest who
    // then presses play instead of filling in the form.
    countries.OnCountryChanged.Subscribe(countries, [&countries] { SendCountryAfterSignUp(countries); });
    return countries;
}

void BuildRegistration(Node& area, AuthScreenAnimator& animator, Node& block) {
    // Built visible, unlike the other two forms, to match the animator, which takes registration
    // as open at the start.
    const Form form = BuildForm(area, "Registration", "SignIn/Welcome");
    animator.RegistrationContainer = form.Root;
    animator.RegistrationFields = form.Fields;
    // Sits on the shared area rather than on the form, so swapping forms does not deactivate the
    // node it belongs to.
    auto& guest = area.Add<HandleGuestIOS>();
    guest.Block = block;

    // This path does not read the name or picture below: if no remembered account works, the new
    // one gets the guests' name and no picture.
    ui::Sized(ui::GoldButton(form.Panel, "SignIn/PlayAsGuest", "play_arrow"), {0, 68})
        .OnClick(guest, &HandleGuestIOS::Check);
    ui::Caption(form.Panel, "SignIn/GuestHint", {.Centered = true});
    ui::Divider(form.Panel);
    ui::Paragraph(form.Panel, "SignIn/OrNewProfile", {.Size = 20});
    Node& row = ui::Row(form.Panel, {.Gap = theme::kSmallGap});
    BuildGuestPicture(row, guest, 64);
    ui::BoxOf(ui::Grow(BuildGuestName(row, guest))).SetMinSize({0, theme::kControlHeight});
    ChooseCountry& countries = BuildCountryChoice(form, row, animator);
    // The first handler sets up the country listener so that it is in place when the sign-up
    // started by the second one succeeds.
    ui::QuietButton(form.Panel, "SignIn/CreateProfile")
        .OnClick(countries, [&countries] { SendCountryAfterSignUp(countries); })
        .OnClick(guest, &HandleGuestIOS::AuthNew);
}

Node& BuildLogin(Node& area, AuthScreenAnimator& animator, Node& block) {
    const Form form = ui::Hidden(BuildForm(area, "Login", "SignIn/WelcomeBack"));
    animator.LoginContainer = form.Root;
    Node& buttons = ui::Column(form.Panel, {.Gap = 12});
    for (const AuthType platform : kOfferedPlatforms) BuildSignInButton(buttons, platform, block);
    ui::TextButton(form.Panel, "SignIn/WithEmail", "mail").OnClick(animator, [] {
        Popups().ShowPopup(PopupType::LegacyAuth);
    });
    // The e-mail button belongs to the panel, not to this column, so switching the set of platform
    // buttons off would leave it showing.
    return buttons;
}

void BuildHelp(Node& area, AuthScreenAnimator& animator) {
    const Form form = ui::Hidden(BuildForm(area, "Recover", "SignIn/HelpTitle"));
    animator.RecoverContainer = form.Root;
    ui::Emblem(form.Panel, "support_agent", 80);
    ui::Paragraph(form.Panel, "SignIn/HelpText", {.Size = 20});
    BuildSupportButton(form.Panel);
}

void BuildRecoverProfilePopup(Node& canvas) {
    const auto dialog = ui::Dialog(canvas, PopupType::RecoverProfile, "Popup/RecoverProfile/Title");
    auto& logic = dialog.Add<RecoverProfilePopup>();
    ui::Emblem(dialog.Body, "restore_from_trash");
    ui::Paragraph(dialog.Body, "Popup/RecoverProfile/Text");
    ui::QuietButton(dialog.Actions, "Common/Cancel").OnClick(logic, &RecoverProfilePopup::Cancel);
    ui::GoldButton(dialog.Actions, "Popup/RecoverProfile/Restore").OnClick(logic, &RecoverProfilePopup::Recover);
}

}  // namespace

AuthorizationLogic& BuildSignInScreen(Node& scene) {
    Node& canvas = scene.AddChild("SignIn").Add<Canvas>(0, Canvas::kTableUnits).Owner();
    auto& logic = canvas.Add<AuthorizationLogic>();
    canvas.Add<HandleAuthErrors>();
    Node& block = ui::BusyCover(scene.AddChild("Waiting").Add<Canvas>(kCoverOrder).Owner());
    logic.Block = block;

    ui::Felt(canvas);
    Node& area = canvas.AddChild("Forms");
    auto& animator = area.Add<AuthScreenAnimator>();
    // The left inset equals the side panel's width, and the mask cuts the forms off at that edge
    // while they slide.
    area.Stretch(animator.MiniProfileWidth, 0, 0, 0).Add<Mask>();
    // The right inset adds the form's width, its margin and a small gap, which keeps the picture
    // clear of the form.
    ui::Art(area, "brand/splash", {})
        .Owner()
        .Stretch(theme::kSmallGap, 96, kFormWidth + theme::kMargin + theme::kSmallGap, 96);
    BuildRegistration(area, animator, block);
    logic.ButtonsAndroid = BuildLogin(area, animator, block);
    BuildHelp(area, animator);
    // Each menu entry leads to Show, which touches all three containers, so the forms have to be
    // registered with the animator before a press can come.
    BuildSidePanel(canvas, animator);

    Node& popups = scene.AddChild("Popups").Add<Canvas>(kPopupsOrder).Owner();
    // Popups are opened by their type from elsewhere, such as the recovery from
    // AuthorizationLogic, so each one that the scene may ask for has to be built here.
    BuildLegacyEmailPopup(popups, block);
    BuildTransferPopup(popups);
    BuildRecoverProfilePopup(popups);
    BuildUpdateClientPopup(popups);
    ui::AddMessagePopups(popups);
    return logic;
}

}  // namespace tavik
