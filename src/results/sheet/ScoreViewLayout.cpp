#include "core/ui/Kit.h"
#include "core/ui/pictures/HiResScreenShots.h"
#include "core/ui/screen/BlurHelper.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Screen.h"
#include "results/sheet/ScoreListAnimations.h"
#include "results/sheet/ScoreSheet.h"
#include "results/sheet/ScoreView.h"

namespace tavik {
namespace {

constexpr float kPanelHeight = CameraScaler::ReferenceHeightInUnit;
/// Kit pieces are made for a screen 750 high.
constexpr float kKitScale = kPanelHeight / CameraScaler::ReferenceHeightInUnit2;
/// The paper with the note of places on one side and the logo on the other.
constexpr float kSharedWidth = 980;
constexpr float kPictureHeight = 1600;

/// Covers the canvas, and is 640 units high whatever the shape of the screen, also when that changes.
Node& BuildRoot(Node& canvas, std::string name) {
    Node& root = canvas.AddChild(std::move(name));
    const auto fit = [&canvas, &root] {
        const float scale = canvas.Size().y / kPanelHeight;
        root.SetSize(canvas.Size() / scale).SetLocalScale(scale);
    };
    fit();
    Screen::Current().Changed.Subscribe(root, fit);
    return root;
}

/// Felt that takes back the scale of the panel it lies in, so that it is drawn at the screen's own size, from the same
/// pixels as the menu's and the covers'.
Node& UnscaledFelt(Node& root, Node& parent) {
    Node& felt = ui::Felt(parent);
    const auto fit = [&root, &felt] {
        const float scale = root.LocalScale().y;
        felt.SetLocalScale(1 / scale).SetSizeDelta(root.Size() * (scale - 1));
    };
    fit();
    Screen::Current().Changed.Subscribe(felt, fit);
    return felt;
}

void FitForPicture(ScoreSheet& sheet, Vec2 room) {
    Node& node = sheet.Owner();
    node.SetLocalScale(std::min(room.x / kSharedWidth, room.y / node.Size().y));
    sheet.IsShareList = true;
    ui::At(ui::Art(*sheet.ContainerIn, "brand/logo", {180, 104}), align::TopLeft, {-194, -12});
}

void KeepHeadInView(ScoreSheet& sheet, ScrollView& scroll) {
    Node& head = *sheet.ContainerIn->Find("Head");
    const float paperTop = sheet.ContainerIn->AnchoredPosition().y;
    // It hangs a little past the edge of the view, where its rounded corners would let the rows show through.
    scroll.Scrolled.Subscribe(sheet, [&head, &scroll, paperTop] {
        head.SetAnchoredY(-std::max(scroll.Offset() + paperTop - theme::kSmallGap, 0.0f));
    });
}

/// The picture is cut to the width of the copy's paper, which is known once the copy has built its sheets.
void AddCamera(ScoreView& view, ScoreSheet& sheet, ScoreView& share, bool isShort) {
    auto& camera = view.Owner().AddChild("Camera").Add<HiResScreenShots>();
    camera.cameraForScrenShots = share.Owner();
    camera.targetObjects = {share.Owner()};
    camera.maxHeight = kPictureHeight;
    camera.cutWidht = true;
    const auto fit = [&camera, &share, isShort] {
        const ScoreSheet& copy = isShort ? *share.ShortSheet : *share.NormalSheet;
        camera.cutWidhtCoeff = kSharedWidth * copy.Owner().LocalScale().x / kPanelHeight;
    };
    share.NormalSheet ? fit() : share.SheetsBuilt.Subscribe(camera, fit);
    camera.Saved.Subscribe(view, &ScoreView::OnPictureSaved);
    sheet.HiResScreenShots = camera;
}

void BuildSheets(Node& area, ScoreView& view, ScoreView& share) {
    view.ViewPort = area.AddChild("Sheets").Stretch();
    view.ScrollRect = view.ViewPort->Add<ScrollView>();
    view.NormalSheet = BuildScoreSheet(*view.ViewPort, false);
    view.ShortSheet = BuildScoreSheet(*view.ViewPort, true);
    view.ScrollRect->SetContent(*view.NormalSheet->Container);
    KeepHeadInView(*view.NormalSheet, *view.ScrollRect);
    AddCamera(view, *view.NormalSheet, share, false);
    AddCamera(view, *view.ShortSheet, share, true);
}

void BuildButtons(Node& area, ScoreView& view) {
    Button& close = ui::At(ui::RoundButton(area, "Close", "close", 56), align::Top, {326, -16});
    view.ScoreListAnimations->ButtonClose = ui::Hidden(close.OnClick(view, &ScoreView::Hide).Owner());

    Node& slot = ui::Hidden(ui::At(ui::Column(area), align::Top, {324, -262}, Vec2{196, 0}));
    Button& save = ui::GoldButton(slot.SetLocalScale(kKitScale), "ScoreList/SavePicture");
    save.OnClick(view, &ScoreView::SaveToGalery);
    view.SaveScrenshotButton = {slot};
    view.SaveScrenshotRealButton = {save.Owner()};
}

void BuildSwitch(Node& root, ScoreListAnimations& panel) {
    Node& strip = ui::Hidden(root.AddChild("Switch").SetAnchors(align::TopLeft, align::TopRight));
    panel.BackToPodiumButton = strip;
    panel.BackToPodiumButtonGroup = strip.Add<CanvasGroup>();

    Node& plate = strip.AddChild()
                      .SetLocalScale(1 / root.LocalScale().y)
                      .AddChild("SwitchScore")
                      .SetSize({320, theme::kControlHeight});
    ui::Background(plate, theme::kControl, kRound).SetShadow(5, {0, -2}, 0.25f);
    ui::Pressable(plate, kRound);
    const auto caption = [&plate](const char* term, std::string_view icon) -> Node& {
        Node& row =
            ui::Stretched(ui::Row(plate, {.Gap = theme::kSmallGap, .Padding = {20, 0}, .Along = Align::Center}));
        ui::Icon(row, icon);
        ui::Text(row, term, {.Weight = FontWeight::Medium, .OneLine = true});
        return row;
    };
    panel.ShowScoreLabel = caption("ScoreList/ShowScore", "expand_less");
    panel.ShowResultsLabel = ui::Hidden(caption("ScoreList/ShowResults", "expand_more"));
}

}  // namespace

ScoreView& BuildScoreView(Node& canvas, ScoreView& share) {
    Node& root = BuildRoot(canvas, "ScoreList");
    auto& view = root.Add<ScoreView>();
    auto& panel = root.Add<ScoreListAnimations>();
    view.ScoreListAnimations = panel;

    panel.BlurHelper = BuildBlurBackdrop(root);
    // Under the podium too, whose buttons must stay in reach while the table is locked.
    panel.GameLock = ui::InputCover(canvas);
    panel.GameLock->SetSiblingIndex(0);

    panel.Container = ui::Hidden(root.AddChild("Panel").Stretch().Add<Blocker>().Owner());
    panel.BackgroundForPodium = ui::Hidden(UnscaledFelt(root, *panel.Container));
    panel.BackgroundForPodium->Add<Mask>();
    panel.Container2 = panel.Container->AddChild("Area").Stretch().SetPivot(align::Top);
    BuildSheets(*panel.Container2, view, share);
    BuildButtons(*panel.Container2, view);
    BuildSwitch(root, panel);
    return view;
}

ScoreView& BuildSharedScoreView(Node& canvas) {
    Node& root = ui::Hidden(BuildRoot(canvas, "SharedScoreList"));
    auto& view = root.Add<ScoreView>();
    ui::Felt(root);
    // Nearly a megabyte of rows that only a finished game is written into.
    view.BuildSheets = [&view, &root] {
        view.NormalSheet = BuildScoreSheet(root, false);
        view.ShortSheet = BuildScoreSheet(root, true);
        FitForPicture(*view.NormalSheet, root.Size());
        FitForPicture(*view.ShortSheet, root.Size());
    };
    return view;
}

}  // namespace tavik
