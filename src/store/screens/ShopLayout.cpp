/*
 * Builds the store popup: a header with the tabs, and three pages for goods, skins and the special
 * offer. Popup, StoreAnimations and StoreView sit on the root, and the builders fill in their
 * references as the nodes are made. A tab's button, underline and page share one index in
 * StoreAnimations::Tabs, so header and pages must keep the same order. The page contents are
 * driven by components of their own, which get their labels and buttons here.
 */
#include "core/ui/Kit.h"
#include "core/ui/controls/TimerTranslated.h"
#include "core/ui/screen/BlurHelper.h"
#include "engine/draw/CanvasGroup.h"
#include "store/PurchaseItem.h"
#include "store/ads/RewardAdsItem.h"
#include "store/offers/SpecialOfferLayout.h"
#include "store/offers/SpecialOfferViews.h"
#include "store/sandbox/Sandbox.h"
#include "store/screens/StoreAnimations.h"
#include "store/screens/StoreScreens.h"
#include "store/screens/StoreView.h"
#include "store/skins/SkinsStore.h"

namespace tavik {
namespace {

constexpr const char* kChipsPacks[] = {"chips_pack_01", "chips_pack_02", "chips_pack_03", "chips_pack_04"};
constexpr Vec2 kPageSize{1270, 624};
// Four cards with three gaps fill the width, and two rows with one gap fill the height. With a gap
// of 10, a card would be (1270 - 30) / 4 = 310 wide and (624 - 10) / 2 = 307 high.
constexpr Vec2 kCardSize{(kPageSize.x - 3 * theme::kGap) / 4, (kPageSize.y - theme::kGap) / 2};
constexpr Vec2 kCardArt{170, 136};
constexpr StackOptions kCardStack{.Gap = 4, .Padding = theme::kGap};

Node& Card(Node& row, std::string name) {
    Node& card = ui::Column(row, kCardStack).SetName(std::move(name));
    ui::Background(card, theme::kPanel, theme::kPanelRadius).SetShadow(10);
    return card;
}

// The caption grows into the height that is left, which pushes whatever is added after it to the
// bottom of the card.
Label& CardCaption(Node& card, Words words) {
    return ui::Grow(ui::Caption(card, std::move(words), {.Name = "Name", .Centered = true}));
}

Label& CardTitle(Node& card, Words words) {
    return ui::Heading(card, std::move(words), {.Name = "Title", .Centered = true, .OneLine = true});
}

Label& CardChips(Node& card) {
    return ui::Chips(ui::Row(card, {.Along = Align::Center})).Amount;
}

// The codename serves as node name, art name and product id, so all of them must match the
// catalogue's spelling.
void BuildChipsPack(Node& row, const char* codename) {
    Node& card = Card(row, codename);
    auto& pack = card.Add<ChipsPackCard>();
    pack.Codename = codename;
    ui::Art(card, fmt::format("store/{}", codename), kCardArt);
    pack.AmountLabel = CardChips(card);
    pack.NameLabel = CardCaption(card, {});
    BuildPriceButton(card, codename);
}

// Starts hidden, and has the height of a control so that it fits where a button would be.
Node& OwnedMark(Node& parent) {
    Node& mark =
        ui::Sized(ui::Row(parent, {.Gap = theme::kSmallGap, .Along = Align::Center}), {0, theme::kControlHeight});
    ui::Icon(mark, "check_circle", 26, theme::kSuccess);
    ui::Text(mark, "Store/Profile/Yours", {.Color = theme::kSuccess, .OneLine = true});
    return ui::Hidden(mark);
}

// The outline lies on a child of its own, so it can be switched without touching the card's panel
// and shadow.
Node& OwnedBorder(Node& card) {
    return ui::Hidden(ui::Background(card.AddChild().Stretch(), theme::kSuccess, theme::kPanelRadius).SetOutline(2))
        .Owner();
}

void BuildProfiles(Node& row) {
    // One control sits on the row rather than on a card, because it holds the marks and borders of
    // both profiles.
    auto& control = row.Add<ProfileGroupControl>();
    Node& normal = Card(row, "NormalProfile");
    Node& portrait = ui::Sized(ui::Row(normal, {.Along = Align::Center}), {0, kCardArt.y});
    ui::Avatar(portrait, 104);
    CardTitle(normal, "Store/Profile/Normal");
    CardCaption(normal, "Store/Profile/NormalText");
    control.NormalInstalled = OwnedMark(normal);
    control.NormalBorder = OwnedBorder(normal);

    Node& premium = Card(row, "PremiumProfile");
    ui::Art(premium, "store/tavik_premium_profile", kCardArt);
    CardTitle(premium, "Store/Profile/Premium");
    CardCaption(premium, "Store/Profile/PremiumText");
    // The question mark is a placeholder. The control receives the caption as PrmiumPrice, through
    // which a price can replace it.
    Button& buy =
        ui::Named("Buy", ui::GoldButton(premium, Literal("?"))).OnClick(control, &ProfileGroupControl::PurchuseProduct);
    control.PremiumButton = buy;
    control.PrmiumPrice = buy.Caption;
    // Unlike the normal profile's mark, this one hangs on the button, so it can be seen only while
    // the button itself is active.
    control.PremiumInstalled = OwnedMark(buy.Owner());
    control.PremiumBorder = OwnedBorder(premium);
    buy.SetInteractable(false);  // until the profile is known
}

// Two columns are stretched over the same card: one offers the advertisement, the other shows the
// faded picture and says that there is none. Neither is hidden here; the item holds references to
// both.
void BuildAdsReward(Node& row) {
    Node& card = Card(row, "AdsReward");
    auto& item = card.Add<RewardAdsItem>();
    item.Container = ui::Stretched(ui::Column(card, kCardStack));
    item.Icon = ui::Art(*item.Container, "store/reward_ads", kCardArt);
    item.RewardValue = CardChips(*item.Container);
    CardCaption(*item.Container, "Store/Ads/Text");
    item.ObtainButton =
        ui::QuietButton(*item.Container, "Store/Ads/Watch").OnClick(item, &RewardAdsItem::ObtainCurrency);
    // The caption and the timer's text share the button, so the item can show one in place of the
    // other.
    item.ObtainLabel = item.ObtainButton->Caption->Owner();

    // The timer is on the card, not in the container, so it stays active when the container is
    // hidden.
    auto& timer = card.Add<TimerTranslated>();
    timer.lblTimer = ui::Hidden(ui::Text(item.ObtainButton->Owner(), {}, {.Name = "Timer", .OneLine = true}));
    timer.TextFromat = "Store/Ads/Timer";
    timer.TranslatePattern = true;
    item.RewardTimer = timer;

    item.ContainerDisabled = ui::Stretched(ui::Column(card, kCardStack));
    ui::Art(*item.ContainerDisabled, "store/reward_ads", kCardArt).SetAlpha(0.4f);
    CardTitle(*item.ContainerDisabled, "Store/Ads/Title");
    CardCaption(*item.ContainerDisabled, "Store/Ads/Unavailable");
}

void BuildCoffee(Node& row) {
    Node& card = Card(row, "coffee_cup");
    ui::Art(card, "store/coffee_cup", kCardArt);
    CardTitle(card, "Store/Coffee/Title");
    CardCaption(card, "Store/Coffee/Text");
    BuildPriceButton(card, "coffee_cup", false);
}

// Adds the two rows of cards and registers them with the animations, which move the rows one by
// one instead of the whole page.
void BuildGoodsTab(Node& tab, StoreAnimations& animations) {
    const auto addRow = [&](Vec2 edge) -> Node& {
        // The slot keeps the place at the page's edge and the row fills it. The row is then at
        // rest at an anchored Y of 0, which is where StoreAnimations::Show slides it to.
        Node& slot = tab.AddChild().Place(edge, {}, {kPageSize.x, kCardSize.y});
        Node& row = ui::Stretched(ui::Row(slot, {.Across = Align::Fill, .Even = true}));
        // The order of registration sets the stagger. The top row has index 0, so it arrives last
        // on opening and leaves first on closing.
        animations.RowsGroups.emplace_back(row.Add<CanvasGroup>());
        return row;
    };
    Node& packs = addRow(align::Top);
    for (const char* codename : kChipsPacks) BuildChipsPack(packs, codename);
    Node& extras = addRow(align::Bottom);
    // The profiles bring two cards, so this row has four, like the one above it, and the even
    // widths line up.
    BuildProfiles(extras);
    BuildAdsReward(extras);
    BuildCoffee(extras);
}

void BuildSkinsTab(Node& tab) {
    Node& lists = ui::Stretched(ui::Row(tab, {.Gap = theme::kPadding, .Across = Align::Start, .Even = true}));
    BuildSkinsList(lists, SkinType::Table, true);
    BuildSkinsList(lists, SkinType::Deck, true);
}

// Needs view.Animations to be set already, since the tabs are written through it.
void BuildHeader(Node& parent, Popup& popup, StoreView& view) {
    const ui::HeaderView header = ui::Header(parent, "Store/Title");
    header.Root.SetAnchors(align::TopLeft, align::TopRight).SetPivot(align::Top);
    header.Back.OnClick(popup, &Popup::Hide);
    if (IsSandboxConnected()) ui::Badge(header.Root, "Store/Sandbox/Badge", theme::kMuted);
    view.BalanceLabel = ui::Named("Balance", ui::Chips(header.Root)).Amount;

    StoreAnimations& animations = *view.Animations;
    animations.TabsRect = ui::At(ui::Row(parent, {.Gap = theme::kSmallGap}), align::Top, {0, -16});
    const auto addTab = [&](StoreAnimations::Tab& tab, const char* term, void (StoreView::*show)()) {
        tab.Button = ui::TextButton(*animations.TabsRect, term).OnClick(view, show);
        // StoreAnimations::UpdateTabs disables the chosen tab's button. Full alpha when disabled
        // keeps that tab from looking dimmed.
        tab.Button->DisabledAlpha = 1;
        tab.Button->Caption->SetFontSize(theme::kHeadingSize);
        // Anchored to both lower corners, the underline follows the button's width, less 32, and
        // is 4 high.
        tab.Underline =
            tab.Button->Owner().AddChild().SetAnchors(align::BottomLeft, align::BottomRight).SetSizeDelta({-32, 4});
        ui::Background(*tab.Underline, theme::kGold, kRound);
    };
    addTab(animations.Tabs[0], "Store/Tabs/Goods", &StoreView::ShowTab1);
    addTab(animations.Tabs[1], "Store/Tabs/Skins", &StoreView::ShowTab2);
    addTab(animations.Tabs[2], "Store/Tabs/Offer", &StoreView::ShowTab3);
    // StoreAnimations::HasTab goes by whether this button is active, so the offer's page can't be
    // opened until UpdateStarterTab(true) shows it.
    ui::Hidden(*animations.Tabs[2].Button);
}

}  // namespace

void BuildShopPopup(Node& parent) {
    Node& root = parent.AddChild("Shop").Stretch();
    auto& popup = root.Add<Popup>(PopupType::Shop);
    auto& animations = root.Add<StoreAnimations>();
    auto& view = root.Add<StoreView>();
    // Has to come before BuildHeader, which reaches the animations through the view.
    popup.Animation = view.Animations = animations;
    popup.BlackoutType = 0;
    popup.OnShow.Subscribe(view, &StoreView::Show);
    animations.BlurHelper = BuildBlurBackdrop(root);

    // Starts inactive and is switched on by StoreAnimations::Show. The components on the root are
    // outside it and stay active while the store is closed.
    Node& content = root.AddChild().Stretch().SetActive(false);
    content.Add<Blocker>();
    animations.Content = content;
    Node& background = content.AddChild().Stretch();
    background.Add<Shape>(theme::kInk.WithAlpha(0.6f));
    animations.Background = background.Add<CanvasGroup>();
    // The header is built inside the background, so it fades together with it.
    BuildHeader(background, popup, view);

    // The pages lie on top of one another in the same place. They hang on the content, not on the
    // background, so its fade does not reach them and StoreAnimations has to fade them itself.
    for (StoreAnimations::Tab& tab : animations.Tabs) {
        tab.Group = content.AddChild().Place(align::Center, {0, -theme::kMargin}, kPageSize).Add<CanvasGroup>();
        tab.Group->SetActive(false);
    }
    BuildGoodsTab(animations.Tabs[0].Group->Owner(), animations);
    BuildSkinsTab(animations.Tabs[1].Group->Owner());
    // Not on its own tab, which it must be able to bring out.
    auto& offer = content.Add<SpecialOfferCell>();
    offer.StoreAnimations = animations;
    BuildSpecialOfferTab(animations.Tabs[2].Group->Owner().SetName("OfferTab"), offer);
}

}  // namespace tavik
