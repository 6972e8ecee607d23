/*
 * Builds the popups for players of the earlier game and wires their widgets to the classes that
 * run them. Each builder creates a dialog, stores references to the widgets in the public fields
 * of its logic, and connects clicks and events to methods. Texts that depend on the account are
 * left empty here and filled when the popup is shown. The order inside a builder matters where one
 * part is handed to the next, as with the form and the covers.
 */
#include "accounts/signin/legacy/AccountTransfer.h"
#include "accounts/signin/legacy/EnterUsernamePopup.h"
#include "accounts/signin/legacy/PopupLegacyEmail.h"
#include "accounts/signin/platforms/PlatformButtons.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/device/SendEmail.h"
#include "core/ui/Kit.h"
#include "core/ui/pictures/SpriteNormalizer.h"

namespace tavik {
namespace {

// The avatar is smaller than the frame's square, which leaves 160 - 112 = 48 units across for the
// league frame.
constexpr float kAvatarSize = 112, kLeagueFrameSize = 160;

Node& BuildEmailPanel(Node& body, PopupLegacyEmail& popup) {
    Node& panel = ui::Column(body).SetName("Credentials");
    HandleLegacyEmail& form = *popup.Form;
    form.EmailInput = ui::Field(panel, "Email", "Popup/LegacyAuth/Email", "mail");
    form.PasswordInput = ui::Field(panel, "Password", "Popup/LegacyAuth/Password", "lock");
    form.PasswordInput->IsPassword = true;
    // Submitting the e-mail moves on to the password, and submitting the password does the same as
    // the button below.
    form.EmailInput->Submitted.Subscribe(*form.PasswordInput, &TextInput::Focus);
    form.PasswordInput->Submitted.Subscribe(popup, &PopupLegacyEmail::EmailLegacyAuth);
    // The hint and the error are kept as nodes, not labels, because ShowRefusal only switches them
    // on and off and shows one in place of the other.
    popup.MainHint = ui::Caption(panel, "Popup/LegacyAuth/Hint", {.Centered = true}).Owner();
    popup.MainError =
        ui::Caption(panel, "Popup/LegacyAuth/Refused", {.Color = theme::kDanger, .Centered = true}).Owner();
    ui::GoldButton(panel, "Popup/LegacyAuth/Enter").OnClick(popup, &PopupLegacyEmail::EmailLegacyAuth);
    ui::TextButton(panel, "Popup/LegacyAuth/Forgot").OnClick(popup, &PopupLegacyEmail::ShowRecover);
    return panel;
}

Node& BuildResetPanel(Node& body, PopupLegacyEmail& popup) {
    Node& panel = ui::Column(body).SetName("Reset");
    ui::Paragraph(panel, "Popup/LegacyAuth/ResetText");
    // The server cannot send a reset e-mail yet, so the form waits hidden and support is the way back in.
    popup.EmailRecoverInput = ui::Hidden(ui::Field(panel, "Email", "Popup/LegacyAuth/Email", "mail"));
    Node& actions = ui::Row(panel, {.Across = Align::Fill, .Even = true});
    ui::QuietButton(actions, "Common/Back").OnClick(popup, &PopupLegacyEmail::ShowMain);
    // Hidden together with the field it would read; only the way back and the support button
    // remain in sight.
    ui::Hidden(ui::GoldButton(actions, "Common/Send").OnClick(popup, &PopupLegacyEmail::Recover));
    BuildSupportButton(panel);
    return panel;
}

// Serves both answers to a reset, which differ only in icon and text. The way back goes through
// ShowMain, which also clears an earlier refusal.
Node& BuildOutcomePanel(Node& body, PopupLegacyEmail& popup, std::string_view icon, Words text) {
    Node& panel = ui::Column(body);
    ui::Emblem(panel, icon);
    ui::Paragraph(panel, std::move(text));
    ui::QuietButton(panel, "Common/Back").OnClick(popup, &PopupLegacyEmail::ShowMain);
    return panel;
}

// Returns the empty amount label, so that ChangeCurrencyLogic::Show can write the number into it.
Label& BuildAmountRow(Node& body, Words caption, std::string_view art, Color color = theme::kText) {
    Node& row = ui::SettingRow(body, std::move(caption));
    Label& amount = ui::Heading(row, {}, {.Name = "Amount", .Color = color, .OneLine = true});
    ui::Art(row, art, {40, 40});
    return amount;
}

}  // namespace

Button& BuildSupportButton(Node& parent) {
    Button& button = ui::TextButton(parent, "SignIn/WriteToSupport", "forward_to_inbox");
    // The mail component sits on the button's own node, so the button works in whatever popup it
    // is placed, without a handler from the caller.
    return button.OnClick(button.Owner().Add<SendEmail>(), &SendEmail::SendRecoverEmail);
}

PopupLegacyEmail& BuildLegacyEmailPopup(Node& canvas, Node& block) {
    const auto dialog =
        ui::Dialog<PopupLegacyEmail>(canvas, PopupType::LegacyAuth, "Popup/LegacyAuth/Title").Closable();
    // The panels carry their own buttons, which change with the step, so the dialog's shared row
    // is not used.
    ui::Hidden(dialog.Actions);
    PopupLegacyEmail& popup = dialog.Popup;
    // The form has to exist before the panels are built, since BuildEmailPanel dereferences it to
    // store the input fields.
    popup.Form = dialog.Add<HandleLegacyEmail>();
    // The cover belongs to the caller; the form switches it on when a sign-in begins.
    popup.Form->Block = block;
    popup.Container1 = BuildEmailPanel(dialog.Body, popup);
    popup.Container2 = BuildResetPanel(dialog.Body, popup);
    popup.Container3 = BuildOutcomePanel(dialog.Body, popup, "mark_email_read", "Popup/PasswordReset/Text");
    popup.Container4 = BuildOutcomePanel(dialog.Body, popup, "unsubscribe", "Popup/PasswordResetError01/Text");
    return popup;
}

TransferSuccessLogic& BuildTransferPopup(Node& canvas) {
    const auto dialog = ui::Dialog(canvas, PopupType::TransferSuccess, "Popup/Transfer/Title", 760);
    auto& logic = dialog.Add<TransferSuccessLogic>();
    // The logic is a plain component, not a popup, so Show and Hide run only because they are
    // subscribed here. Without the second line the subscription to link results would outlive the
    // popup's showing.
    dialog.Popup.OnShow.Subscribe(logic, &TransferSuccessLogic::Show);
    dialog.Popup.OnHide.Subscribe(logic, &TransferSuccessLogic::Hide);
    // Made before the link buttons, because each of them is given this cover.
    logic.UIBlock = ui::BusyCover(dialog.Root);

    Node& account = ui::Row(dialog.Body, {.Gap = theme::kPadding, .Along = Align::Center});
    Node& portrait = account.AddChild().SetSize({kLeagueFrameSize, kLeagueFrameSize});
    logic.Avatar = SpriteNormalizer::For(ui::Avatar(portrait, kAvatarSize).Picture);
    // Created without a picture; Show picks the frame by the league in the session.
    logic.LeagueImg = ui::Stretched(ui::Art(portrait, {}, {}));
    Node& facts = ui::Column(account, {.Gap = 4});
    logic.UsernameLabel = ui::Title(facts, {}, {.Name = "Username", .OneLine = true});
    logic.LeagueLabel = ui::Text(facts, {}, {.Name = "League", .Color = theme::kMuted});
    Node& rating = ui::Row(facts, {.Gap = theme::kSmallGap});
    ui::Icon(rating, "star", 26, theme::kGold);
    logic.RatingLabel = ui::Heading(rating, {}, {.Name = "Rating", .Color = theme::kGold, .OneLine = true});

    ui::Paragraph(dialog.Body, "Popup/Transfer/Text");
    // IOSButtons is never set in this builder, which is why Show tests it before use. With three
    // columns, a fourth platform would begin a second row.
    logic.AndroidButtons = ui::Grid(dialog.Body, {.Columns = 3, .Gap = 12});
    for (const AuthType platform : kOfferedPlatforms) BuildLinkButton(*logic.AndroidButtons, platform, *logic.UIBlock);
    ui::GoldButton(dialog.Actions, "Common/Continue").OnClick(logic, &TransferSuccessLogic::OnClickClose);
    return logic;
}

ChangeCurrencyLogic& BuildChangeCurrencyPopup(Node& canvas) {
    const auto dialog = ui::Dialog(canvas, PopupType::ChangeCurrency, "Popup/ChangeCurrency/Title");
    auto& logic = dialog.Add<ChangeCurrencyLogic>();
    dialog.Popup.OnShow.Subscribe(logic, &ChangeCurrencyLogic::Show);
    ui::Paragraph(dialog.Body, "Popup/ChangeCurrency/Text");
    Node& sum = ui::Column(dialog.Body, {.Gap = theme::kSmallGap});
    logic.CoinsLegacy = BuildAmountRow(sum, "Popup/ChangeCurrency/OldCoins", "chips/coin");
    logic.ChipsLegacy = BuildAmountRow(sum, "Popup/ChangeCurrency/OldChips", "chips/chip");
    // The total carries the chip picture, since the old coins end up as chips too.
    logic.ChipsTotal = BuildAmountRow(sum, "Popup/ChangeCurrency/Total", "chips/chip", theme::kGold);
    ui::GoldButton(dialog.Actions, "Common/Ok").OnClick(logic, &ChangeCurrencyLogic::ClickOk);
    return logic;
}

EnterUsernamePopup& BuildEnterUsernamePopup(Node& canvas) {
    const auto dialog = ui::Dialog<EnterUsernamePopup>(canvas, PopupType::EnterUsername, "SignIn/YourName").Closable();
    EnterUsernamePopup& popup = dialog.Popup;
    popup.UserNameInputField = ui::Field(dialog.Body, "Username", "SignIn/YourName");
    // Covers edits only; the state at opening comes from Init, which runs the same check.
    popup.UserNameInputField->Changed.Subscribe(popup, &EnterUsernamePopup::ValidateName);
    popup.ApplyButton = ui::GoldButton(dialog.Actions, "Common/Save").OnClick(popup, &EnterUsernamePopup::PickUsername);
    return popup;
}

}  // namespace tavik
