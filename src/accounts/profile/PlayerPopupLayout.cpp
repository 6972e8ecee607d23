/*
 * Builds the player popup in two forms, the current one with phrases and gifts and an older one
 * with a gauge and icon shelves. Both start from the same sheet, put the same player column on its
 * left and a page of details beside it, then add the photo and report dialogs. They differ in
 * where the logic lives: the current form has a separate component that listens to a plain popup,
 * while the older popup class is its own logic. Whatever can open on top of the popup is also
 * hidden when the popup hides.
 */
#include "accounts/ProfileScreens.h"
#include "accounts/achievements/AchievementsLayout.h"
#include "accounts/profile/OtherUserProfile.h"
#include "accounts/profile/OtherUserProfileView.h"
#include "accounts/profile/ProfileLayout.h"
#include "accounts/profile/UserProfileView.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "store/gifts/GiftsLayout.h"

namespace tavik {

namespace {

constexpr Vec2 kSheetSize{1240, 690};
constexpr float kSideWidth = 280;
constexpr int kAchievementIcons = 7;

/// A dialog over the popup, shown by activating its root.
ui::DialogView BuildInnerDialog(Node& parent, std::string name, Words title) {
    // Only the root is hidden.
    const ui::DialogView dialog = ui::Hidden(ui::DialogFrame(parent, std::move(name), std::move(title), 560));
    // Backdrop and content are switched on now, under the hidden root, so that activating the root
    // is enough to show the whole dialog.
    dialog.Backdrop.SetActive(true);
    dialog.Content.SetActive(true);
    return dialog;
}

UserPhotoViewer& BuildPhotoViewer(Node& parent) {
    // The blank title is a placeholder: the title label becomes the viewer's Nickname.
    const ui::DialogView dialog = BuildInnerDialog(parent, "Photo", Literal(" "));
    auto& viewer = dialog.Add<UserPhotoViewer>();
    // The logic sits on the dialog and gets the dialog's root as Content, the node whose
    // activation shows it.
    viewer.Content = dialog.Root;
    viewer.Nickname = dialog.Title;
    Image& picture = ui::Art(dialog.Body, {}, {0, 496});
    viewer.Avatar = SpriteNormalizer::For(picture);
    // Contain fits the whole picture into the area without cropping, whatever its proportions.
    picture.SetFit(Fit::Contain);
    dialog.Actions.SetActive(false);
    dialog.AddCloseButton().OnClick(viewer, &UserPhotoViewer::Hide);
    return viewer;
}

EmailReporter& BuildReporter(Node& parent) {
    const ui::DialogView dialog = BuildInnerDialog(parent, "Reporter", "Popup/Profile/ReportTitle");
    auto& reporter = dialog.Add<EmailReporter>();
    reporter.Content = dialog.Root;
    ui::Paragraph(dialog.Body, "Popup/Profile/ReportText");
    ui::QuietButton(dialog.Actions, "Common/Cancel").OnClick(reporter, &EmailReporter::Hide);
    ui::DangerButton(dialog.Actions, "Common/Send").OnClick(reporter, &EmailReporter::Report);
    return reporter;
}

/// The left column of either form: who the player is. `Logic` is the popup's `ViewedProfile`.
template <class Logic>
Node& BuildSide(const Sheet& sheet, ProfilePanel& panel, Logic& logic) {
    Node& side = ui::Column(sheet.Card, {.Gap = 12, .Padding = {theme::kPadding, 40, theme::kPadding, theme::kGap}})
                     .SetName("Player");
    side.SetAnchors(align::BottomLeft, align::TopLeft).SetPivot(align::Left).SetSizeDelta({kSideWidth, 0});
    // Named through Logic, so the older form gets its own ShowUserPhoto, which first checks for a
    // picture, and the current form gets the one it inherits.
    ui::Pressable(*BuildIdentity(side, panel, 220).Root, kRound).OnClick(logic, &Logic::ShowUserPhoto);
    Node& numbers = ui::Row(side, {.Gap = 6, .Along = Align::Center});
    ui::Icon(numbers, "star", 26, theme::kGold);
    panel.RatingMini = ui::Text(numbers, {}, {.Name = "Rating", .OneLine = true});
    numbers.AddChild().SetSize({12, 1});
    panel.ChipsMini = ui::Chips(numbers, {}, theme::kTextSize).Amount;
    ui::At(ui::IconButton(sheet.Card, "Report", "outlined_flag"), align::TopLeft, {8, -8})
        .OnClick(logic, &Logic::ShowReporter)
        .Icon->SetColor(theme::kMuted);
    // Returned so that each form can add its own part below: buttons in one, origin and gauge in
    // the other.
    return side;
}

Node& AddPage(const Sheet& sheet) {
    // The left inset is the width of the player column, so the page begins where that ends. On a
    // card 1240 wide, 1240 - 280 - 72 leaves 888 for the page.
    return sheet.Card.AddChild().Stretch(kSideWidth, theme::kPadding, 72, theme::kPadding);
}

void AddOverlays(const Sheet& sheet, Popup& popup, ViewedProfile& logic) {
    sheet.AddCloseButton().OnClick(popup, &Popup::Hide);
    logic.PhotoViewer = BuildPhotoViewer(sheet.Root);
    logic.EmailReporter = BuildReporter(sheet.Root);
    // The dialogs have their own active state. Without these two subscriptions, one left open
    // would be there again the next time the popup is shown.
    popup.OnHide.Subscribe(*logic.PhotoViewer, &UserPhotoViewer::Hide);
    popup.OnHide.Subscribe(*logic.EmailReporter, &EmailReporter::Hide);
}

void BuildGauge(Node& parent, UserProfileView& panel) {
    Node& column = ui::Column(parent, {.Gap = 0, .Across = Align::Center}).SetName("Gauge");
    Node& hub = column.AddChild().SetSize({200, 110}).AddChild().Place(align::Bottom, {0, 10}, {});
    const auto sector = [&](float startDegrees, Color color) -> Node& {
        Shape& arc = ui::Background(hub.AddChild().SetSize({190, 190}), color, kRound).SetOutline(18);
        // One sixth of a circle, so each arc covers 60 degrees.
        return arc.SetFillMethod(FillMethod::Radial)
            .SetFillAmount(1.0f / 6)
            .Owner()
            .SetLocalEulerAngles({0, 0, startDegrees});
    };
    // The starts run from -30 to 90, and neighbours are at most 40 degrees apart, less than the 60
    // each arc covers. Together they make an unbroken grey half circle: 120 degrees between the
    // outer starts plus 60 for the last arc.
    for (const float start : {90.0f, 50.0f, -10.0f, -30.0f, 10.0f}) sector(start, theme::kControl);
    // These two start 60 degrees apart, exactly one arc, so they meet without overlapping. Each
    // covers a grey arc with the same start, so hiding one uncovers the track beneath it.
    panel.PremumSector = sector(50, theme::kSuccess);
    panel.VipSector = sector(-10, theme::kGold);
    // The pivot is at the arrow's lower end, so turning it swings the tip around the hub.
    panel.ProfileArrow =
        ui::Background(hub.AddChild("Arrow").SetSize({6, 80}).SetPivot(align::Bottom), theme::kText, kRound).Owner();
    panel.ProfileGroup = ui::Text(column, {}, {.Name = "Group", .OneLine = true});
    // The container is the whole column, so it takes in the group caption as well as the dial.
    panel.ProfileArrowContainer = column;
}

Node& BuildIconShelf(Node& parent, const Words& title) {
    Node& card = ui::Column(parent, {.Gap = theme::kSmallGap, .Padding = 20});
    ui::Background(card, theme::kPanel, theme::kPanelRadius);
    ui::Heading(card, title);
    // Returns the scrolled content, not the card, because the icons are to be added there. The
    // height of 88 matches the icon size in AchivmentPrefab; change both together.
    return ui::Sized(ui::ScrollRow(card), {0, 88}).Content();
}

}  // namespace

OtherUserProfile& BuildUserProfilePopup(Node& canvas) {
    const Sheet sheet = BuildSheet(canvas, "PlayerProfile", kSheetSize);
    Popup& popup = sheet.AddPopup(PopupType::UserProfile);
    auto& logic = sheet.Root.Add<OtherUserProfile>();
    auto& panel = sheet.Card.Add<OtherUserProfileView>();
    logic.UserProfileView = panel;
    // Showing starts the load for the id in the arguments; an update only redraws the rating
    // already held.
    popup.OnShow.Subscribe(logic, &OtherUserProfile::Show);
    popup.OnUpdate.Subscribe(logic, &OtherUserProfile::UpdatePopup);

    Node& actions = ui::Grow(
        ui::Column(BuildSide(sheet, panel, logic), {.Gap = 10, .Padding = {0, theme::kSmallGap}, .Along = Align::End}));
    // Both buttons start hidden, and UpdateChatButtons shows them once both players' permissions
    // are known.
    logic.GamePhrases = ui::Hidden(ui::QuietButton(actions, "Popup/Profile/SendPhrase", "chat")
                                       .OnClick(logic, &OtherUserProfile::ShowGamePhrases))
                            .Owner();
    logic.VirtualGifts = ui::Hidden(ui::GoldButton(actions, "Popup/Profile/SendGift", "card_giftcard")
                                        .OnClick(logic, &OtherUserProfile::PickVirtualGift))
                             .Owner();

    const DetailsView details = BuildDetails(AddPage(sheet), sheet.Root, panel, kAchievementIcons);
    // The achievement animation and card are not part of AddOverlays, so they need their own
    // subscriptions.
    popup.OnHide.Subscribe(details.Achievements, &AchievementsAnimation::HideImmediately);
    popup.OnHide.Subscribe(details.AchievementCard, &UserAchievementView::Hide);
    AddOverlays(sheet, popup, logic);
    // Built here because these popups are registered in the same first-show group as this one.
    BuildGiftsSettingsPopup(canvas);
    BuildGiftPopups(canvas);
    return logic;
}

OtherUserRatingPopup& BuildUserRatingPopup(Node& canvas) {
    const Sheet sheet = BuildSheet(canvas, "PlayerProfile", kSheetSize);
    // Takes the same popup type as the current form and reads the same arguments, but overrides
    // Init instead of subscribing to OnShow.
    auto& popup = sheet.AddPopup<OtherUserRatingPopup>(PopupType::UserProfile);
    auto& panel = sheet.Card.Add<UserProfileView>();
    popup.UserProfileView = panel;

    Node& side = BuildSide(sheet, panel, popup);
    Node& origin = ui::Row(side, {.Gap = 10, .Along = Align::Center});
    panel.CountryMini = ui::Art(origin, {}, {44, 33});
    ui::Art(origin, "chips/coin", {30, 30});
    panel.CoinsMini = ui::Text(origin, {}, {.Name = "Coins", .OneLine = true});
    ui::Spacer(side);
    BuildGauge(side, panel);

    Node& page = ui::Stretched(ui::Column(AddPage(sheet), {.Gap = 14}));
    Node& top = ui::Grow(ui::Row(page, {.Gap = 14, .Across = Align::Fill}));
    const StandingView standing = ui::Grow(BuildStanding(top, panel));
    panel.Division = standing.Division;
    standing.NewBar.SetColor(theme::kMuted);
    panel.PointsLabel = ui::Caption(standing.Points, "MainMenu/Profile/Points");
    // Assigns four captions by position: PlaceLabel gets Captions[0], FirstPlaceLabel gets
    // Captions[3]. Reordering one side alone would put texts under the wrong numbers.
    std::tie(panel.PlaceLabel, panel.GamesTotalLabel, panel.WinsTotalLabel, panel.FirstPlaceLabel) =
        std::tie(standing.Captions[0], standing.Captions[1], standing.Captions[2], standing.Captions[3]);
    ui::Sized(BuildBoosterSlots(top, panel), {276, 0});
    panel.AchivmentsProfileRoot = BuildIconShelf(page, "Popup/Profile/Achievements");
    panel.AchivmentsGratitudeRoot = BuildIconShelf(page, "Popup/Profile/Gratitude");
    // A function, not a ready node, so the panel can make as many icons as it needs in the shelf
    // it chooses.
    panel.AchivmentPrefab = [](Node& parent) -> AchivmentView& { return BuildAchievementIcon(parent, 88); };
    panel.AchivmentDescription = BuildAchievementBalloon(sheet.Root);
    popup.OnHide.Subscribe(*panel.AchivmentDescription, &AchivmentDescription::Hide);
    // Passed twice because this object is both the popup and the profile logic.
    AddOverlays(sheet, popup, popup);
    return popup;
}

}  // namespace tavik
