/*
 * Builds the node trees of the achievements widgets and wires them to the components that run
 * them. The area holds two faces over one background, a band of icons and an expanded page with a
 * grid and a list, and the icons in both open the same detail card. The builders fill the
 * components' references and leave the data out: icons, rows, card and balloon get their content
 * later through their own Set, Show or FillCell.
 */
#include "accounts/achievements/AchievementsLayout.h"

#include "accounts/profile/ProfileKit.h"
#include "engine/draw/Mask.h"

namespace tavik {

namespace {

// The grid's cells are built once, so achievements past the twenty-fourth get no cell there.
constexpr int kGridIcons = 24;
constexpr float kMiniIconSize = 96;

// The dark cover is a child of the picture and stretches over it, so it follows the picture's
// size. ShowBadge switches it off once the achievement is earned. The lock is a quarter of the
// picture: 24 for an icon of 96.
void AddPicture(Node& parent, AchievementBadge& badge, float size) {
    badge.Image = ui::Art(parent, {}, {size, size});
    Node& blackout = badge.Image->Owner().AddChild("Locked").Stretch();
    ui::Background(blackout, theme::kPanel.WithAlpha(0.72f), kRound);
    ui::At(ui::Icon(blackout, "lock", size / 4, theme::kMuted), align::BottomRight);
    badge.Blackout = blackout;
}

void AddBar(Node& parent, AchievementBadge& badge, float width) {
    badge.Progress = ui::Sized(ui::ProgressBar(parent, 6), {width, 6});
    // The container is the node that owns the bar. ShowBadge switches this node by whether the
    // achievement has progress at all, while HideProgress disables just the graphic, so neither
    // undoes the other.
    badge.ProgressContainer = badge.Progress->Owner();
}

// Makes a fixed set of cells and registers them with a new panel in display order. Cells start
// hidden, and SetAchievementsMini shows as many as there are achievements.
UserAchievementsPanel& FillWithIcons(Node& container, int icons, UserAchievementView& card) {
    auto& panel = container.Add<UserAchievementsPanel>();
    for (int i = 0; i < icons; ++i) {
        Node& cell = ui::Column(container, {.Gap = theme::kSmallGap, .Padding = 4, .Across = Align::Center});
        auto& icon = ui::Sized(cell, {0, kMiniIconSize + 22})
                         .SetName(fmt::format("Achievement {}", i))
                         .Add<UserAchievementMiniView>();
        AddPicture(cell, icon, kMiniIconSize);
        AddBar(cell, icon, 72);
        // Has to be set for the tap to work: OnClick does nothing without a card to open.
        icon.Description = card;
        ui::Pressable(cell).OnClick(icon, &UserAchievementMiniView::OnClick);
        panel.AchievementMiniViews.emplace_back(ui::Hidden(icon));
    }
    return panel;
}

// A row is the detail card's component with Anim and three of the four counters left empty. Set
// skips those counters, and Show and Hide do nothing for lack of an animation.
UserAchviementListItem& BuildListRow(Node& parent) {
    Node& row = ui::ListRow(parent, {.Gap = 20, .Padding = {theme::kGap, 0, theme::kPadding, 0}});
    auto& view = row.Add<UserAchviementListItem>();
    AddPicture(row, view, kMiniIconSize);
    Node& words = ui::Grow(ui::Column(row, {.Gap = 6}));
    view.Name = ui::Heading(words, {}, {.Name = "Name", .OneLine = true});
    view.Description = ui::Caption(words, {}, {.Name = "Description"});
    AddBar(words, view, 0);
    view.Counter3 = ui::Heading(row, {}, {.Name = "Counter", .Color = theme::kGold, .OneLine = true});
    return view;
}

/// One of the area's two faces: a column under a heading, to which buttons may be added.
struct Face {
    Node& Root;
    Node& Header;
    Label& Title;
};

Face BuildFace(Node& background, std::string name) {
    Node& root =
        ui::Stretched(ui::Column(background, {.Gap = 4, .Padding = {theme::kGap, 12, theme::kGap, theme::kGap}}));
    // AchievementsAnimation fades a face through this group, and BuildAchievementsArea fetches it
    // from the root, so both faces need one.
    root.SetName(std::move(name)).Add<CanvasGroup>();
    Node& header = ui::Row(root, {.Gap = 4, .Padding = {theme::kSmallGap, 0, 0, 0}});
    return {root, header, ui::Grow(ui::Heading(header, "Popup/Profile/Achievements", {.OneLine = true}))};
}

}  // namespace

AchievementsAreaView BuildAchievementsArea(Node& page, int icons, UserAchievementView& card) {
    Node& background = page.AddChild("AchievementsArea");
    ui::Background(background, theme::kPanel, theme::kPanelRadius);
    background.Add<Blocker>();
    background.Add<Mask>();
    auto& animation = background.Add<AchievementsAnimation>();
    animation.TimeScale = 0.4f;
    // The animation resizes the very node it sits on, and both faces are children of that node.
    animation.Backgroud = background;

    const Face band = BuildFace(background, "Collapsed");
    ui::IconButton(band.Header, "Expand", "fullscreen").OnClick(animation, &AchievementsAnimation::Show);
    auto& bandPanel = FillWithIcons(ui::Grow(ui::Row(band.Root, {.Gap = 0, .Even = true})), icons, card);

    const Face full = BuildFace(background, "Expanded");
    animation.ShowListButton = ui::IconButton(full.Header, "AsList", "view_list")
                                   .OnClick(animation, &AchievementsAnimation::ShowListContent)
                                   .Owner();
    animation.ShowGridButton = ui::IconButton(full.Header, "AsGrid", "apps")
                                   .OnClick(animation, &AchievementsAnimation::ShowGridContent)
                                   .Owner();
    ui::IconButton(full.Header, "Collapse", "fullscreen_exit").OnClick(animation, &AchievementsAnimation::Hide);
    ScrollView& grid = ui::Grow(ui::ScrollGrid(full.Root, {.Cell = {136, 0}}));
    auto& gridPanel = FillWithIcons(grid.Content(), kGridIcons, card);
    // The grid's bars are filled as soon as the icons are set, and the panel then ignores calls to
    // animate or hide them. The band keeps the default, so its bars wait for ShowMiniProgress.
    gridPanel.ShowProgressImmidiately = true;
    VirtualList& rows = ui::List(full.Root, {.RowHeight = UserAchievementsList::kCellHeight});
    auto& list = rows.Owner().Add<UserAchievementsList>();
    // BuildListRow makes a row and FillCell puts the data of one index into it. The row height
    // given above has to suit what BuildListRow lays out, pictures of 96 in rows of 128.
    list.Scroller = rows.SetCells(BuildListRow, list, &UserAchievementsList::FillCell);
    // The expanded heading doubles as the counter that SetData writes. The band's heading goes
    // back to the caller as Count.
    list.AchievemetnsLabel = full.Title;

    animation.Content1 = band.Root.Get<CanvasGroup>();
    animation.Content2 = full.Root.Get<CanvasGroup>();
    animation.GridContent = grid.Owner();
    animation.ListContent = rows.Owner();
    // These two calls come last because they go through the references set above. They put the
    // area in its starting state without a tween: grid chosen, band visible, expanded face off.
    animation.ShowGridContent();
    animation.HideImmediately();
    return {animation, band.Title, bandPanel, gridPanel, list};
}

UserAchievementView& BuildAchievementCard(Node& parent) {
    const Sheet sheet = BuildSheet(parent, "AchievementCard", {480, 440}, theme::kPanel);
    auto& view = sheet.Root.Add<UserAchievementView>();
    // With this set, passing a source node to Set opens the card out of that node, and Hide closes
    // it.
    view.Anim = sheet.Animation;
    Node& column = ui::Stretched(ui::Column(
        sheet.Card, {.Gap = 14, .Padding = theme::kMargin, .Along = Align::Center, .Across = Align::Center}));
    AddPicture(column, view, 168);
    view.Name = ui::Title(column, {}, {.Name = "Name", .Centered = true, .OneLine = true});
    view.Description = ui::Paragraph(column, {}, {.Name = "Description"});
    AddBar(column, view, 280);
    view.Counter = ui::Caption(column, {}, {.Name = "Counter"});
    sheet.AddCloseButton().OnClick(view, &UserAchievementView::Hide);
    return view;
}

AchivmentDescription& BuildAchievementBalloon(Node& parent) {
    Node& root = parent.AddChild("AchievementBalloon").Stretch();
    auto& balloon = root.Add<AchivmentDescription>();
    // The cover spans the parent, so a click beside the balloon closes it. Its graphic is the
    // Background that Show fades in.
    Node& cover = ui::InputCover(root, 0.35f);
    cover.Add<PointerEvents>().Click.Subscribe(balloon, &AchivmentDescription::Hide);
    balloon.Background = cover.Get<Graphic>();

    Node& panel = ui::Hidden(ui::Row(root, {.Padding = theme::kGap}))
                      .SetName("Balloon")
                      .SetSize({420, 136})
                      .SetPivot(align::Bottom);
    ui::Background(panel, theme::kPaper, theme::kPanelRadius).SetShadow(16);
    balloon.Panel = panel;
    balloon.ImgAchievment = ui::Art(panel, {}, {88, 88});
    Node& words = ui::Grow(ui::Column(panel, {.Gap = 2}));
    balloon.LblName = ui::Heading(words, {}, {.Name = "Name", .Color = theme::kInk, .OneLine = true});
    balloon.LblDescription = ui::Caption(words, {}, {.Name = "Description", .Color = theme::kRaised});
    balloon.LblCount = ui::Caption(words, {}, {.Name = "Counter", .Color = theme::kFelt});
    return balloon;
}

// The icon comes without an achievement. Until one of the Set overloads has run, a tap does
// nothing.
AchivmentView& BuildAchievementIcon(Node& parent, float size) {
    Image& picture = ui::Named("Achievement", ui::Art(parent, {}, {size, size}));
    auto& icon = picture.Owner().Add<AchivmentView>();
    icon.Achivment = picture;
    ui::Pressable(picture.Owner(), kRound).OnClick(icon, &AchivmentView::ShowDescription);
    return icon;
}

}  // namespace tavik
