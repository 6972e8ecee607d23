// The looks of the status bar, the turn banner and the two overlays.

#include "core/LiveTable.h"
#include "core/ui/Kit.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/input/PointerHandler.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "table/hud/StatusBar.h"
#include "table/hud/UserMissedBlock.h"
#include "table/hud/YourTurn.h"

namespace tavik {
namespace {

constexpr float kOverlaySeconds = 0.25f;

// The width starts at 0 and is set by SetText from the measured text. The height of 21 equals the
// default DeltaPosY, so stacked lines touch without overlapping. AddMessage fills in the link to
// the bar.
StatusBarMessage& BuildStatusLine(Node& parent) {
    Node& node = parent.AddChild("StatusLine").SetSize({0, 21});
    auto& line = node.Add<StatusBarMessage>();
    line.Group = node.Add<CanvasGroup>();
    ui::Background(node, theme::kInk.WithAlpha(0.92f), kRound);  // dealt cards land under it
    line.TextMesh = node.AddChild("Text").Add<Label>("", 16.0f, theme::kText).SetWraps(false);
    return line;
}

// References into the finished tree, through which the two builders add what differs: Body lies
// above the row of Actions, which already holds the exit button.
struct Overlay {
    UserMissedBlock& Block;
    Node& Body;
    Node& Actions;
};

/// A card on a dimmed table, from which the player can always leave the game.
Overlay BuildOverlay(Node& parent, std::string name, std::string_view icon, Words title, Words text) {
    Node& root = parent.AddChild(std::move(name)).Stretch();
    auto& block = root.Add<UserMissedBlock>();
    // Lies outside the veil, because SetOpened switches it at once, while the veil follows the
    // Animator and its fades.
    block.GamePlayBlock = ui::InputCover(root);

    Node& veil = root.AddChild("Veil").Stretch().SetActive(false);
    auto& group = veil.Add<CanvasGroup>().SetAlpha(0);
    veil.Add<Shape>(theme::kInk.WithAlpha(0.66f));
    Node& card = ui::At(ui::Panel(veil, {.Padding = theme::kMargin}), align::Center, {}, Vec2{theme::kDialogWidth, 0});
    ui::Emblem(card, icon);
    ui::Title(card, std::move(title), {.Centered = true});
    ui::Paragraph(card, std::move(text));
    Node& body = ui::Column(card);
    Node& actions = ui::Row(card, {.Even = true});
    ui::QuietButton(actions, "GamePlay/Menu/Exit").OnClick(block, [] { LiveTable::Instance()->ExitToMainMenu(); });

    // Closing fades for a quarter of a second and then passes to Closed, which switches the veil
    // off; the hide-immediately flag leads to Closed without that fade. The state functions run
    // after this call has returned, so they refer only to the veil and its group, which live in
    // the tree under the root.
    block.Animator =
        root.Add<Animator>()
            .State("Closed", [&veil, &group] { return Chain(Fade(group, 0, 0), Activate(veil, false)); })
            .State("Open", [&veil, &group] { return Chain(Activate(veil, true), Fade(group, 1, kOverlaySeconds)); })
            .State("Closing", [&group] { return Fade(group, 0, kOverlaySeconds); })
            .When(Animator::kAnyState, UserMissedBlock::kHideImmediately, true, "Closed")
            .When(Animator::kAnyState, UserMissedBlock::kIsOpen, true, "Open")
            .When("Open", UserMissedBlock::kIsOpen, false, "Closing")
            .Then("Closing", "Closed");
    return {block, body, actions};
}

}  // namespace

// The node has no size of its own: it is the origin, 108 above the bottom edge, from which the
// lines measure their heights.
StatusBar& BuildStatusBar(Node& parent) {
    Node& node = parent.AddChild("StatusBar").Place(align::Bottom, {0, 108}, {});
    auto& bar = node.Add<StatusBar>();
    bar.ContainerTransform = node;
    bar.MessageTemplate = BuildStatusLine;
    return bar;
}

// The component sits on the root, which stays active; only the plate below it is switched. The
// label is a child of the plate and disappears with it.
YourTurn& BuildYourTurn(Node& parent) {
    Node& root = parent.AddChild("YourTurn").Place(align::Bottom, {0, 150}, {560, 72});
    auto& banner = root.Add<YourTurn>();
    Node& plate = root.AddChild("Banner").Stretch().SetActive(false);
    banner.BlurImage = plate.Add<Shape>(theme::kInk, kRound).SetBorder(2, theme::kGold).SetShadow(12);
    banner.Label = ui::Stretched(
        ui::Title(plate, {}, {.Name = "Text", .Color = theme::kGold, .Centered = true, .OneLine = true}), 12);
    return banner;
}

UserMissedBlock& BuildUserMissedBlock(Node& parent) {
    const Overlay overlay = BuildOverlay(parent, "UserMissedBlock", "hourglass_empty", "GamePlay/UserMissed/Title",
                                         "GamePlay/UserMissed/Text");
    // This overlay adds nothing to the body, so the empty column is switched off.
    overlay.Body.SetActive(false);
    ui::GoldButton(overlay.Actions, "GamePlay/UserMissed/Recover")
        .OnClick(overlay.Block, &UserMissedBlock::OnClickRecover);
    return overlay.Block;
}

UserMissedBlock& BuildDisconnectBlock(Node& parent) {
    const Overlay overlay = BuildOverlay(parent, "DisconnectBlock", "signal_wifi_off", "GamePlay/Disconnect/Title",
                                         "GamePlay/Disconnect/Text");
    Node& row = ui::Row(overlay.Body, {.Along = Align::Center});
    ui::Spinner(row, 32);
    // OnEnable dereferences both labels, so they are assigned here, while the veil above the row
    // is still inactive.
    auto& icon = row.Add<ConnectionIcon>();
    icon.OnlineLabel = ui::Caption(row, "GamePlay/Disconnect/Online").Owner();
    icon.OfflineLabel = ui::Caption(row, "GamePlay/Disconnect/Offline").Owner();
    return overlay.Block;
}

}  // namespace tavik
