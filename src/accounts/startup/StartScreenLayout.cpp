/*
 * Builds the start scene's nodes and connects them to the components that drive it.
 * BuildStartScreen adds the starter, fills its references through BuildProgress, and ties it to
 * the terms block in both directions, since each calls the other. PrepareStartScreen asks ahead of
 * time for the same brand pictures that the screen later shows.
 */
#include "accounts/signin/legacy/AccountTransfer.h"
#include "accounts/startup/AuthStarter.h"
#include "accounts/startup/LicenseTermsBlock.h"
#include "accounts/startup/PopupUpdateClient.h"
#include "core/debug/DebugPanel.h"
#include "core/ui/Kit.h"
#include "engine/Application.h"
#include "engine/draw/Screen.h"

namespace tavik {
namespace {

constexpr float kBarWidth = 560;

// Name and size go to PrepareArt and later to Art from the same entry, so the two requests stay
// alike.
struct BrandArt {
    std::string_view Name;
    Vec2 Size;
};

/// The brand's pictures above the progress bar, which take the longest to draw after the felt.
constexpr BrandArt kBrand[] = {{"brand/splash", {512, 416}}, {"brand/wordmark", {396, 108}}};

// Sets every bar and label that AuthStarter::ShowProgress dereferences on each pass, so none may
// be left out.
void BuildProgress(Node& parent, AuthStarter& starter) {
    Node& column = ui::Sized(ui::Column(parent, {.Gap = 12}), {kBarWidth, 0});
    Shape& bar = ui::ProgressBar(column, 12);
    starter.DLCProgress = bar;
    // The glow sits on the bar's own node and starts empty; ShowProgress then gives both the same
    // fill.
    starter.DLCProgressBG =
        ui::Background(bar.Owner(), theme::kGold.WithAlpha(0.3f), kRound).SetSoftness(8).SetFillAmount(0);

    Node& status = ui::Sized(ui::Row(column, {.Gap = 12, .Along = Align::Center}), {0, 32});
    ui::Spinner(status, 22);
    starter.PrepareLabel = ui::Text(status, "Start/Preparing", {.OneLine = true}).Owner();
    starter.DownloadLabel = ui::Hidden(ui::Text(status, "Start/Downloading", {.OneLine = true})).Owner();
    starter.DoneLabel = ui::Hidden(ui::Text(status, "Start/Connecting", {.OneLine = true})).Owner();
    const auto value = [&status](const char* name) -> Label& {
        return ui::Text(status, {}, {.Name = name, .Color = theme::kGold, .OneLine = true});
    };
    starter.PrepareValue = value("Percent");
    starter.DownloadPackValue = value("Pack");
    starter.DownloadProgressValue = value("Kilobytes");
    // Has to start hidden to match the starter's initial Trouble::None: ShowTrouble acts only on a
    // change, so a label visible here would stay until the first trouble had come and gone.
    starter.WaitingLabel = ui::Hidden(ui::Paragraph(column, {}, {.Name = "WaitsFor", .Color = theme::kMuted}));
}

// The returned block has no AuthStarter yet. The caller must set it before Check or Confirm can
// run, as both call through it.
LicenseTermsBlock& BuildTermsPopup(Node& canvas) {
    const auto dialog = ui::Dialog(canvas, PopupType::LicenseTermsVersion, "Popup/LicenseTerms/Title");
    auto& terms = dialog.Add<LicenseTermsBlock>();
    // Show activates this card when the popup's OnShow event is raised.
    terms.Block = dialog.Card;
    dialog.Popup.OnShow.Subscribe(terms, &LicenseTermsBlock::Show);
    ui::Emblem(dialog.Body, "gavel");
    ui::Paragraph(dialog.Body, "Popup/LicenseTerms/Text");
    ui::QuietButton(dialog.Actions, "Popup/LicenseTerms/Read", "open_in_new")
        .OnClick(terms, &LicenseTermsBlock::ShowLicenseTerms);
    ui::GoldButton(dialog.Actions, "Popup/LicenseTerms/Accept").OnClick(terms, &LicenseTermsBlock::Confirm);
    return terms;
}

}  // namespace

PopupUpdateClient& BuildUpdateClientPopup(Node& canvas) {
    const auto dialog = ui::Dialog(canvas, PopupType::UpdateClient, "Popup/UpdateClient/Title");
    auto& update = dialog.Add<PopupUpdateClient>();
    ui::Emblem(dialog.Body, "system_update");
    ui::Paragraph(dialog.Body, "Popup/UpdateClient/Text");
    ui::QuietButton(dialog.Actions, "Popup/ServerUnavailable/Quit").OnClick(App(), &Application::Quit);
    ui::GoldButton(dialog.Actions, "Popup/UpdateClient/Update").OnClick(update, &PopupUpdateClient::OpenMarketPage);
    return update;
}

void PrepareStartScreen() {
    ui::PrepareFelt(Screen::Current().Size());
    for (const auto [name, size] : kBrand) ui::PrepareArt(name, size);
}

AuthStarter& BuildStartScreen(Node& canvas) {
    ui::Felt(canvas);
    Node& screen = ui::Stretched(ui::Column(canvas, {.Gap = 0, .Along = Align::Center, .Across = Align::Center}));
    auto& starter = screen.SetName("Start").Add<AuthStarter>();
    for (const auto [name, size] : kBrand) ui::Art(screen, name, size);
    // An empty node as tall as the margin separates the pictures from the progress bar, since the
    // column itself has no gap.
    screen.AddChild().SetSize({1, theme::kMargin});
    BuildProgress(screen, starter);
    ui::At(BuildVersionLabels(canvas), align::BottomRight, {-theme::kGap, 12});

    starter.LicenseTermsBlock = BuildTermsPopup(canvas);
    // The way back for the block: without it, accepted terms could not resume the start.
    starter.LicenseTermsBlock->AuthStarter = starter;
    BuildTransferPopup(canvas);
    // Needs no link to the starter, because its component subscribes to AuthManager in its own
    // Start.
    BuildUpdateClientPopup(canvas);
    return starter;
}

}  // namespace tavik
