/*
 * Builds the player's own profile as two parts of one panel: a strip along the right edge with
 * identity, balance and menu entries, and a full sheet to the left of it with the details. The
 * view that displays the rating and the menu logic both sit on the panel, and the builders hand
 * them the widgets they are to drive. Parts that the caller still has to connect are returned. The
 * popups reachable from here are only registered, and get built when first shown.
 */
#include "accounts/ProfileScreens.h"
#include "accounts/achievements/AchievementsAnimation.h"
#include "accounts/profile/OtherUserProfileView.h"
#include "accounts/profile/ProfileLayout.h"
#include "accounts/profile/UserProfileMenu.h"
#include "accounts/settings/DeviceSettings.h"
#include "accounts/settings/SetProfileSettings.h"
#include "core/ui/popups/PopupController.h"
#include "core/ui/popups/PopupShow.h"

namespace tavik {

namespace {

constexpr float kStripWidth = 329;
constexpr int kAchievementIcons = 7;

void BuildMusicButton(Node& strip) {
    Button& button = ui::At(ui::IconButton(strip, "Music", "music_note"), align::TopLeft, {10, -8});
    auto& logic = button.Owner().Add<SoundsOnOff>();
    logic.image = button.Icon->Owner().Get<Image>();
    // The tint is set once on the image; the logic below is given two icons to swap between.
    logic.image->SetColor(theme::kMuted);
    logic.soundOn = Sprite::Icon("music_note");
    logic.soundOff = Sprite::Icon("music_off");
    button.OnClick(logic, &SoundsOnOff::SwitchMusic);
    // The settings may switch the music.
    Popups().Closed.Subscribe(logic, [&logic](PopupType type) {
        // Calling OnEnabled by hand brings the icon in line with the current setting, as the
        // button itself stays enabled while the settings are open.
        if (type == PopupType::Settings) logic.OnEnabled();
    });
}

void BuildStripTop(Node& strip, OtherUserProfileView& view, UserProfileMenu& menu) {
    Node& column = ui::Column(strip, {.Gap = 6, .Padding = {theme::kGap, 0}}).SetName("Me");
    const LeaguePortrait portrait = BuildIdentity(column, view, 200);
    Shape& dot = ui::Background(portrait.Root->AddChild("Online"), theme::kDanger, kRound).SetBorder(4, theme::kInk);
    // The avatar and the online dot belong to the menu logic, while the texts below go to the
    // view, so the two components never write to the same widget here.
    menu.Avatar = portrait.Avatar;
    menu.OnlineIndicator = ui::At(dot, align::BottomRight, {-30, 30}, Vec2{28, 28});
    menu.RedDot = theme::kDanger;
    menu.GreenDot = theme::kSuccess;

    Node& league = ui::Row(column, {.Gap = theme::kSmallGap, .Padding = {0, 8, 0, 2}});
    view.LeagueMini = ui::Grow(ui::Caption(league, {}, {.Name = "League", .OneLine = true}));
    view.RatingMini =
        ui::Text(league, {}, {.Name = "Rating", .Color = theme::kGold, .Weight = FontWeight::Medium, .OneLine = true});
    view.ProgressMini = ui::ProgressBar(column);
}

}  // namespace

OwnProfileView BuildOwnProfile(Node& panel) {
    auto& view = panel.Add<OtherUserProfileView>();
    auto& menu = panel.Add<UserProfileMenu>();
    menu.UserProfileView = view;
    panel.Add<SendLocalization>();

    // The right inset equals the strip's width, so sheet and strip lie side by side. Both use
    // kStripWidth and have to change together.
    Node& sheet = ui::Column(panel, {.Gap = 0}).SetName("FullProfile").Stretch(0, 0, kStripWidth, 0);
    ui::Background(sheet, theme::kInk, 0);
    sheet.Add<Blocker>();
    const ui::HeaderView header = ui::Header(sheet, "MainMenu/Profile/Title");
    Node& page = ui::Grow(sheet.AddChild()).AddChild().Stretch(theme::kMargin, 0, 0, theme::kPadding);

    Node& strip = ui::Column(panel, {.Gap = 20, .Padding = {theme::kPadding, 40, theme::kPadding, theme::kPadding}})
                      .SetName("Strip");
    // Anchored to both right corners, the strip follows the panel's full height; the size delta
    // therefore adds 0 to the height and gives the width alone.
    strip.SetAnchors(align::BottomRight, align::TopRight).SetPivot(align::Right).SetSizeDelta({kStripWidth, 0});
    ui::Background(strip, theme::kInk, 0).RaycastTarget = true;
    BuildStripTop(strip, view, menu);
    BuildMusicButton(strip);
    ui::At(ui::Background(strip.AddChild("Handle"), theme::kControl, kRound), align::Right, {-7, 0}, Vec2{5, 64});

    Node& balance =
        ui::Sized(ui::Row(strip, {.Gap = theme::kSmallGap, .Padding = {theme::kGap, 0, theme::kSmallGap, 0}}), {0, 72})
            .SetName("Balance");
    ui::Background(balance, theme::kPanel);
    const ui::ChipsView chips = ui::Grow(ui::Chips(balance, {}, 28));
    view.ChipsMini = chips.Amount;

    // This column takes the height left over in the strip and packs its entries at the lower end.
    Node& entries = ui::Grow(ui::Column(strip, {.Gap = theme::kSmallGap, .Along = Align::End}));
    Button& store = ui::MenuItem(entries, "MainMenu/Profile/Store", "storefront");
    Button& hall = ui::Named("Hall", ui::MenuItem(entries, "MainMenu/HallOfFame/Title", "emoji_events"));
    ui::Named("OpenSettings", ui::MenuItem(entries, "Settings/Title", "settings")).OnClick(menu, [] {
        Popups().ShowPopup(PopupType::Settings);
    });

    const DetailsView details = BuildDetails(page, panel, view, kAchievementIcons);
    ui::Caption(details.Boosters, "Popup/Boosters/Choose", {.Color = theme::kGold, .Centered = true, .OneLine = true});
    ui::Pressable(details.Boosters, theme::kPanelRadius)
        .OnClick(details.Boosters.Add<PopupShow>(PopupType::Boosters), &PopupShow::Show);
    menu.AchievementsAnimation = details.Achievements;
    // Read after BuildDetails, which is handed the view together with the page and the panel.
    menu.UserVirtualGiftsContainer = view.UserVirtualGiftsViewContainer;
    // The store and hall entries and the header's back button have no click handler yet; they are
    // returned for the caller to connect.
    return {strip, header.Back, balance, chips.Icon, chips.Amount, store, hall};
}

void BuildProfilePopups(Node& canvas) {
    using enum PopupType;
    // The handlers below run later, at the first show, so they keep a Ref and build nothing if the
    // canvas is gone by then.
    const Ref<Node> parent = canvas;
    Popups().AddOnFirstShow({Boosters}, [parent] {
        if (parent) BuildBoostersPopup(*parent);
    });
    Popups().AddOnFirstShow({Settings, DeleteProfile}, [parent] {
        if (parent) BuildSettingsPopup(*parent);
    });
    // One builder makes all four of these popups, since BuildUserProfilePopup also calls the gift
    // builders. They are registered as a group so that whichever is shown first builds the whole
    // set.
    Popups().AddOnFirstShow({UserProfile, GiftsSettings, UserVirtualGift, PickUserVirtualGift}, [parent] {
        if (parent) BuildUserProfilePopup(*parent);
    });
}

}  // namespace tavik
