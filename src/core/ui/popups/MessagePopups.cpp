/*
 * Turns a table of message kinds into popups, each with an icon, a title, a text and the buttons
 * that its `Offer` calls for. `AddMessagePopups` only registers a builder for each kind;
 * `AddMessagePopup` does the work when the controller runs that builder. Kinds that the controller
 * already has are skipped, so a scene's own versions must be added before this runs.
 */
#include "core/ui/popups/MessagePopups.h"

#include "core/Managers.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/Kit.h"
#include "core/ui/popups/PopupController.h"
#include "core/ui/popups/PopupShow.h"

namespace tavik::ui {
namespace {

/// What a message offers besides being closed.
enum class Offer {
    // A single button that closes the message.
    Nothing,
    /// Where the scene has one.
    Store,
    // Sign-in is a choice here: "Later" closes the message and leaves the player where they are.
    SignIn,
    /// There is nothing to go back to: however it is closed, the sign-in follows.
    OnlySignIn,
};

/// Its words are the terms "Popup/<kind>/Title" and "Popup/<kind>/Text".
struct Message {
    PopupType type;
    const char* icon;
    // A row that stops early gets these defaults: `NoConnection` is gold and offers nothing.
    Color color = theme::kGold;
    Offer offer = Offer::Nothing;
};

constexpr Message kMessages[] = {
    {PopupType::NoCurrency, "account_balance_wallet", theme::kGold, Offer::Store},
    {PopupType::LoginError01, "lock", theme::kDanger},
    {PopupType::LoginError02, "person_off", theme::kDanger},
    {PopupType::LoginError03, "error_outline", theme::kDanger},
    {PopupType::EatGameSuccess, "check_circle", theme::kSuccess},
    {PopupType::EatGameDescription, "history"},
    {PopupType::SaveScoreListSuccess, "photo_library", theme::kSuccess},
    {PopupType::NoCoins, "savings", theme::kGold, Offer::Store},
    {PopupType::NoChips, "savings", theme::kGold, Offer::Store},
    {PopupType::NoProfile, "workspace_premium", theme::kGold, Offer::Store},
    {PopupType::UpdateGame, "system_update"},
    {PopupType::PasswordReset, "mark_email_read", theme::kSuccess},
    {PopupType::PasswordResetError01, "unsubscribe", theme::kDanger},
    {PopupType::NoConnection, "wifi_off"},
    {PopupType::NoSession, "login", theme::kGold, Offer::SignIn},
    {PopupType::ServerUnavailable, "cloud_off"},
    {PopupType::ToManyGames, "hourglass_top"},
    {PopupType::ServerMaintenance, "construction"},
    {PopupType::BoostersBlock, "lock_clock"},
    {PopupType::PaymentError1, "credit_card_off", theme::kDanger},
    {PopupType::PaymentError2, "remove_shopping_cart", theme::kDanger},
    {PopupType::PaymentError3, "receipt_long", theme::kDanger},
    {PopupType::AuthError10, "block", theme::kDanger},
    {PopupType::ProfileDeleted, "person_remove", theme::kGold, Offer::OnlySignIn},
};

void GoToSignIn() {
    Managers::Scenes().LoadScene(scenes::kAuthorization);
}

void AddStoreButtons(Node& actions, Popup& popup) {
    QuietButton(actions, "Common/Close").OnClick(popup, &Popup::Hide);
    Button& store = GoldButton(actions, "Popup/ToStore", "storefront").OnClick(popup, &Popup::Hide);
    // A store that is open at the skins starts over, at the chips.
    store.OnClick(store, [] { Popups().HideImmediatelyPopup(PopupType::Shop); });
    // This handler is added after the one that hides the shop, because `Popup::Show` does nothing
    // to a popup that is still open.
    store.OnClick(store.Owner().Add<PopupShow>(PopupType::Shop), &PopupShow::Show);
    // The shop is looked for each time the message is shown, not once when it is built. In a scene
    // without one, only the button that closes the message remains.
    popup.OnShow.Subscribe(store, [&store] { store.SetActive(Popups().Has(PopupType::Shop)); });
}

void AddMessagePopup(Node& parent, const Message& message) {
    const std::string terms = fmt::format("Popup/{}/", PopupName(message.type));
    const auto dialog = Dialog(parent, message.type, terms + "Title");
    Emblem(dialog.Body, message.icon, 96, message.color);
    Paragraph(dialog.Body, terms + "Text");

    switch (message.offer) {
        case Offer::Store: return AddStoreButtons(dialog.Actions, dialog.Popup);
        case Offer::SignIn:
            QuietButton(dialog.Actions, "Common/Later").OnClick(dialog.Popup, &Popup::Hide);
            GoldButton(dialog.Actions, "Popup/ToSignIn").OnClick(dialog.Popup, GoToSignIn);
            return;
        // Subscribing to `OnHide` rather than to a button catches a close from code as well. The
        // case then falls through to get the same "Ok" button as a plain message.
        case Offer::OnlySignIn: dialog.Popup.OnHide.Subscribe(dialog.Popup, GoToSignIn); [[fallthrough]];
        case Offer::Nothing: GoldButton(dialog.Actions, "Common/Ok").OnClick(dialog.Popup, &Popup::Hide);
    }
}

}  // namespace

void AddMessagePopups(Node& parent) {
    const Ref<Node> canvas = parent;
    for (const Message& message : kMessages) {
        if (Popups().Has(message.type)) continue;
        // The builder may run much later, so the canvas is held by a `Ref` and tested first, in
        // case it has been destroyed. Capturing `message` by reference works because `kMessages`
        // lives as long as the program; a row copied into a local would not.
        Popups().AddOnFirstShow({message.type}, [canvas, &message] {
            if (canvas) AddMessagePopup(*canvas, message);
        });
    }
}

}  // namespace tavik::ui
