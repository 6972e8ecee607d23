/*
 * Assembles the nodes of the chat and gift pickers and wires their parts to the components that
 * run them. The builders only create and connect; content arrives later through calls such as Init
 * and Fill. Tabs and phrase rows are handed over as functions, since their number is known only
 * when the lists are filled. A strip of tabs must be built before its list, because the list's
 * builder gives the strip the group that it blinks.
 */
#include "chat/pickers/PickersLayout.h"

#include "chat/pickers/ChatDestinations.h"
#include "chat/pickers/ChatPhrasesList.h"
#include "chat/pickers/DlcPackTabs.h"
#include "chat/pickers/GiftForm.h"
#include "core/ui/Kit.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/draw/CanvasGroup.h"

namespace tavik {
namespace {

constexpr float kTabHeight = 52;
constexpr float kPhraseHeight = 54;
constexpr float kCellMargin = 12;
constexpr float kCellTextHeight = 34;
constexpr float kMostGifts = 10;
constexpr float kScrollBarRoom = 10;

DlcPackTab& BuildTab(Node& parent) {
    Node& node = ui::Sized(ui::Row(parent, {.Padding = {theme::kGap, 0}}), {0, kTabHeight});
    auto& tab = node.Add<DlcPackTab>();
    tab.Background = ui::Background(node);
    tab.Button = ui::Pressable(node).OnClick(tab, &DlcPackTab::OnClick);
    // The selected tab is made not interactable, and must not look faded for it; SetSelected does
    // the dimming through ContentGroup.
    tab.Button->DisabledAlpha = 1;

    Node& content = ui::Row(node, {.Gap = theme::kSmallGap});
    // The group sits on the inner row, so an unselected tab dims its icon and name but not its
    // background.
    tab.ContentGroup = content.Add<CanvasGroup>();
    tab.Icon = SpriteNormalizer::For(ui::Art(content, {}, {30, 30}));
    tab.LastIconSprite = Sprite::Icon("history");
    tab.Name = ui::Text(content, {}, {.Name = "Name", .Size = 20, .Weight = FontWeight::Medium, .OneLine = true});
    return tab;
}

ChatPhraseView& BuildPhrase(Node& parent) {
    Node& node = parent.AddChild();
    auto& phrase = node.Add<ChatPhraseView>();
    phrase.Background = ui::Background(node);
    ui::Pressable(node).OnClick(phrase, &ChatPhraseView::OnClick);
    // The content gets a node of its own, so UpdateBG can hide it while the row itself stays
    // active and keeps its place in the grid.
    phrase.Container = ui::Stretched(ui::Row(node, {.Gap = theme::kSmallGap, .Padding = {theme::kGap, 0}}));
    phrase.PhraseText = ui::Grow(ui::Text(*phrase.Container, {}, {.Name = "Phrase", .OneLine = true}));
    phrase.PriceText = ui::Chips(*phrase.Container, {}, theme::kCaptionSize).Amount;
    return phrase;
}

// The goods passed here decide where the cell looks up its pictures, so they must be of the same
// kind as the entries it will show.
ChatItemCell& BuildItemCell(Node& parent, ChatGoods goods) {
    Node& node = parent.AddChild();
    auto& cell = node.Add<ChatItemCell>(goods);
    cell.Background = ui::Background(node);
    ui::Pressable(node).OnClick(cell, &ChatItemCell::OnClick);
    // SetData switches this child off for a hidden entry, while null switches off the whole cell.
    cell.Container = node.AddChild().Stretch();
    cell.Smile = BuildCellPicture(*cell.Container);
    cell.Placeholder = Sprite::Art("defaults/gift");
    cell.PriceText = BuildCellPrice(*cell.Container);
    return cell;
}

Toggle& BuildSwitch(Node& parent, const char* name, const char* title, const char* explanation) {
    Node& row = ui::ListRow(parent);
    // The words take up the spare width, which leaves the switch at the end of the row.
    Node& words = ui::Grow(ui::Column(row, {.Gap = 0}));
    ui::Text(words, title, {.Name = "Title", .OneLine = true});
    ui::Caption(words, explanation, {.Size = 17, .OneLine = true});
    return ui::Switch(row, name);
}

}  // namespace

DlcPackTabs& BuildPackTabs(Node& parent) {
    ScrollView& strip = ui::Named("Tabs", ui::Sized(ui::ScrollRow(parent, {.Gap = theme::kSmallGap}), {0, kTabHeight}));
    auto& tabs = strip.Owner().Add<DlcPackTabs>();
    // Called by DlcPackTabs::Init, once for the recent tab and once for each visible tag.
    tabs.TabPrefab = BuildTab;
    tabs.TabsRoot = strip.Content();
    return tabs;
}

ChatPhrasesList& BuildPhrasesList(Node& parent, DlcPackTabs& tabs) {
    ScrollView& scroll = ui::Grow(ui::ScrollGrid(parent, {.Columns = 2, .Cell = {0, kPhraseHeight}, .Gap = 8}));
    Node& node = scroll.Owner().SetName("List");
    // On the scroll view's own node, so the blink covers both the rows and the empty look.
    tabs.TabContentGroup = node.Add<CanvasGroup>();
    auto& list = node.Add<ChatPhrasesList>();
    list.PhrasePrefab = BuildPhrase;
    list.Grid = scroll.Content();
    // Added beside the grid's content rather than in it, so it is not laid out as a phrase and
    // does not scroll away.
    list.EmptyLook = ui::Stretched(ui::EmptyLook(node));
    return list;
}

VirtualList& BuildItemList(Node& parent, DlcPackTabs& tabs, float rowHeight) {
    // Room on the right for the scroll bar, which would otherwise lie over the last column.
    VirtualList& list = ui::List(parent, {.RowHeight = rowHeight, .Padding = {0, 0, kScrollBarRoom, 0}});
    tabs.TabContentGroup = list.Owner().Add<CanvasGroup>();
    return list;
}

ChatItemCell& BuildSmileCell(Node& parent) {
    ChatItemCell& cell = BuildItemCell(parent, ChatGoods::Smiles());
    // Replaces the margins set by BuildCellPicture, which leave room for a price, with one equal
    // margin.
    cell.Smile->Owner().Stretch(theme::kGap);  // smiles are free as a rule, so no room is kept for a price
    return cell;
}

ChatItemCell& BuildGiftCell(Node& parent) {
    return BuildItemCell(parent, ChatGoods::Gifts());
}

SpriteNormalizer& BuildCellPicture(Node& cell) {
    // The last margin, 34 + 2 = 36, keeps the picture clear of the price line.
    Node& picture = cell.AddChild("Picture").Stretch(kCellMargin, kCellMargin, kCellMargin, kCellTextHeight + 2);
    return SpriteNormalizer::For(picture.Add<Image>());
}

Label& BuildCellPrice(Node& cell) {
    return ui::At(ui::Chips(cell, {}, theme::kCaptionSize), align::Bottom, {0, 7}).Amount;
}

ChatDestinations& BuildDestinations(Node& parent) {
    // The order must follow Anchor, because ChatDestinations::Init uses a player's anchor as the
    // index of the item to fill.
    constexpr std::pair<const char*, const char*> kChoices[] = {
        {"ToAll", "people"}, {"ToLeft", "arrow_back"}, {"ToTop", "arrow_upward"}, {"ToRight", "arrow_forward"}};

    Node& node = ui::Sized(parent.AddChild("Receivers"), {0, kTabHeight});
    auto& destinations = node.Add<ChatDestinations>();
    destinations.Mover = ui::Stretched(ui::Row(node, {.Gap = theme::kSmallGap, .Across = Align::Fill, .Even = true}));
    // ChangeState turns one item on without turning the other off, and leaves it to this group to
    // keep a single choice.
    auto& group = node.Add<ToggleGroup>();
    for (std::size_t i = 0; i < std::size(kChoices); ++i) {
        Toggle& toggle = ui::Named(kChoices[i].first, ui::Choice(*destinations.Mover, {}, kChoices[i].second));
        // Stays so until ChatDestinations::Init finds a player who accepts the message, so an
        // empty seat cannot be picked.
        toggle.SetInteractable(false);
        group.Add(toggle);

        auto& item = toggle.Owner().Add<ChatRadioItem>();
        item.Toggle = toggle;
        item.NameTextMesh = toggle.Caption->SetWraps(false);
        toggle.Changed.Subscribe(item, &ChatRadioItem::OnValueChanged);
        destinations.RadioItems[i] = item;
    }
    return destinations;
}

void BuildGiftForm(Node& parent, GiftForm& form) {
    Node& row = ui::Row(parent, {.Gap = theme::kPadding, .Across = Align::Fill});
    Node& gift = ui::Sized(ui::Column(row, {.Gap = 4, .Along = Align::Center, .Across = Align::Center}), {220, 0});
    form.Normalizer = SpriteNormalizer::For(ui::Named("Picture", ui::Art(gift, {}, {140, 140})));
    form.GiftNameLabel = ui::Heading(gift, {}, {.Name = "GiftName", .Centered = true, .OneLine = true});
    form.DurationLabel = ui::Caption(gift, {}, {.Name = "Duration", .Centered = true});

    Node& options = ui::Grow(ui::Column(row, {.Gap = theme::kSmallGap}));
    Node& count = ui::ListRow(options);
    ui::Text(count, "Popup/UserGift/Pieces", {.OneLine = true});
    // Starts at 1, the count that GiftForm::Fill sets for a new order.
    form.CountSlider = ui::Grow(ui::SliderBar(count, "CountSlider", 1, kMostGifts));
    // Changes that come before Fill are ignored by the handler, so it does no harm that CountLabel
    // and PriceLabel are still unset here.
    form.CountSlider->Changed.Subscribe(form, &GiftForm::CountValueChanged);
    form.CountLabel = ui::Sized(ui::Heading(count, {}, {.Name = "Count", .Centered = true}), {36, 0});
    form.PrivateToggle = BuildSwitch(options, "Private", "Popup/UserGift/Private", "Popup/UserGift/PrivateHint");
    form.AnonToggle = BuildSwitch(options, "Anonymous", "Popup/UserGift/Anon", "Popup/UserGift/AnonHint");
}

// Must run before GiftForm::Fill, which writes the total into the PriceLabel set here.
Node& BuildGiftTotal(Node& parent, GiftForm& form) {
    Node& row = ui::Row(parent);
    ui::Text(row, "Popup/UserGift/Total", {.Color = theme::kMuted});
    form.PriceLabel = ui::Named("Price", ui::Chips(row, {}, theme::kTitleSize).Amount);
    // Takes the free width, so buttons added later end up at the right.
    ui::Spacer(row);
    return row;
}

}  // namespace tavik
