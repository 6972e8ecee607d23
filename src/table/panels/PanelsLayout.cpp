// The looks of the panels on which the player bids and chooses, and of the two markers of a deal.

#include "core/ui/Kit.h"
#include "core/ui/popups/WarningPopupAnimation.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Mask.h"
#include "engine/input/PointerHandler.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "rules/GameHelper.h"
#include "table/panels/DistributionPanel.h"
#include "table/panels/LonelyTrump.h"
#include "table/panels/OrderPanel.h"
#include "table/panels/PickTrumpSuitPanel.h"
#include "table/panels/SelectTavikOptionPanel.h"

namespace tavik {
namespace {

// Tiles and gaps also fix the width of the bid panel: five to a row take 5 * (88 + 12) - 12 = 488,
// to which the padding on both sides is added.
constexpr float kTileSize = 88;
constexpr float kTileGap = 12;
constexpr int kBidsInRow = 5;
/// Clear of the player's hand and the status lines below, and of the seat above.
constexpr Vec2 kPanelPlace{0, 10};

std::string SuitArt(CardSuit suit) {
    return fmt::format("suits/{}", NameOf(suit));
}

/// A square of paper to press.
Button& Tile(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name)).SetSize({kTileSize, kTileSize});
    ui::Background(node, theme::kPaper).SetGradient(Color::Hex(0xE9E1CF)).SetShadow(4, {0, -2}, 0.3f);
    return ui::Pressable(node);
}

// The purpose keeps node names apart where one panel offers the same suit twice, as the leading
// panel does for TakeMax and Take.
Button& SuitTile(Node& parent, std::string_view purpose, CardSuit suit) {
    Button& tile = Tile(parent, fmt::format("{}-{}", purpose, NameOf(suit)));
    ui::Art(tile.Owner(), SuitArt(suit), {60, 60});
    return tile;
}

/// Points up at the middle of its parent, and nods.
Node& Finger(Node& parent) {
    // Callers place and switch the root, while the animation moves only the finger inside it. The
    // two therefore don't overwrite each other's position.
    Node& root = parent.AddChild("TutorialFinger").SetActive(false);
    Node& finger = root.AddChild("Finger");
    // A half-transparent dark copy, 2 to the right and 3 lower, added before the gold one so that
    // it serves as its shadow.
    ui::At(ui::Icon(finger, "touch_app", 76, theme::kInk.WithAlpha(0.5f)), align::Center, {18, -3});
    ui::At(ui::Icon(finger, "touch_app", 76, theme::kGold), align::Center, {16, 0});
    // Each run starts from -46 and swings to -60 and back, 0.45 seconds each way.
    finger.Add<Animator>().State("Pointing", [&finger] {
        return SlideY(finger.SetAnchoredY(-46), -60, 0.45f)
            .Ease(ease::InOutSine)
            .Loops(Tween::kForever, LoopType::Yoyo);
    });
    return root;
}

// What a builder needs to finish a panel: Root takes the panel's component, Card its contents, and
// Animation is handed to that component.
struct ChoicePanel {
    Node& Root;
    Node& Card;
    PopupAnim& Animation;
};

/// A card that pops up without dimming the table, which the player needs to see. No card can be played meanwhile.
ChoicePanel BuildChoicePanel(Node& parent, std::string name, Vec2 anchor, Vec2 offset, float width) {
    Node& root = parent.AddChild(std::move(name)).Stretch();
    // Blocker and group sit on this node rather than on the root, so the table is blocked only
    // while the content is active, and the component on the root stays active throughout.
    Node& content = root.AddChild("Content").Stretch().SetActive(false);
    content.Add<Blocker>();
    auto& animation = root.Add<WarningPopupAnimation>();
    animation.ContentRect = content;
    animation.ContentGroup = content.Add<CanvasGroup>();
    Node& card = ui::At(ui::Panel(content, {.Gap = kTileGap, .Padding = {theme::kPadding, theme::kGap}}), anchor,
                        offset, Vec2{width, 0});
    return {root, card, animation};
}

/// The title of an option panel, after the arrow that takes the card back.
Label& BuildOptionTitle(Node& card, SelectTavikOptionPanel& panel, Words words = {}) {
    Node& row = ui::Row(card, {.Gap = theme::kSmallGap});
    ui::IconButton(row, "TakeBack", "undo").OnClick(panel, &SelectTavikOptionPanel::Back);
    Label& title = ui::Grow(ui::Heading(row, std::move(words), {.Name = "Prompt", .Centered = true}));
    // A counterweight to the arrow at the other end of the row, without which the centred title
    // would sit too far to the right.
    row.AddChild("Balance").SetSize({theme::kControlHeight, 1});
    return title;
}

// The option is both the text key and the start of the tile names: "Take" reads its hint from
// "TakeHint". A press calls the given method with the tile's suit.
void BuildSuitOptions(Node& card, SelectTavikOptionPanel& panel, const std::string& option,
                      void (SelectTavikOptionPanel::*choose)(CardSuit)) {
    Node& row = ui::ListRow(card, {.Gap = kTileGap, .Padding = {theme::kGap, kTileGap}});
    Node& words = ui::Grow(ui::Column(row, {.Gap = 2}));
    ui::Text(words, "GamePlay/TavikOptionPanel/" + option, {.Weight = FontWeight::Medium});
    ui::Caption(words, "GamePlay/TavikOptionPanel/" + option + "Hint");
    for (const CardSuit suit : kPlainSuits) {
        // The method and the suit are captured by value, since both variables are gone by the time
        // of a click; the panel outlives its own tiles and can be captured by reference.
        SuitTile(row, option, suit).OnClick(panel, [&panel, choose, suit] { (panel.*choose)(suit); });
    }
}

// Appends one element to each of the three lists that OrderPanel indexes by bid, so it must be
// called for 0, 1, 2 and so on without a gap. The stop mark is left visible here; OrderPanel::Show
// switches it off or on for each bid.
void AddBid(OrderPanel& panel, Node& grid, int bid) {
    Button& tile = Tile(grid, fmt::format("Bid{}", bid)).OnClick(panel, [&panel, bid] { panel.Order(bid); });
    tile.DisabledAlpha = 0.16f;
    Label& digit = tile.Owner().AddChild("Digit").Add<Label>(bid == 0 ? "–" : std::to_string(bid), 44.0f);
    panel.Buttons.emplace_back(tile);
    panel.Digits.emplace_back(digit.SetWeight(FontWeight::Bold));
    panel.StopCircles.emplace_back(ui::Icon(tile.Owner(), "block", 84, theme::kRedSuit.WithAlpha(0.85f)).Owner());
}

/// A row of the deal's figures, ending at its parent's origin.
std::pair<Label&, Label&> BuildFigure(Node& parent, std::string name, Words words, float height) {
    // The value takes the 36 units up to the origin and the label ends at -42, which leaves a gap
    // of 6 between them.
    Label& label =
        ui::At(ui::Text(parent, std::move(words), {.Size = 22, .Weight = FontWeight::Medium, .OneLine = true}),
               align::Right, {-42, height}, Vec2{170, 30});
    Label& value =
        ui::At(ui::Heading(parent, {}, {.Name = std::move(name), .Weight = FontWeight::Bold, .Centered = true}),
               align::Right, {0, height}, Vec2{36, 32});
    return {label.SetAlignment(align::Right), value};
}

}  // namespace

OrderPanel& BuildOrderPanel(Node& parent) {
    constexpr Vec2 kSize{kBidsInRow * (kTileSize + kTileGap) - kTileGap + 2 * theme::kPadding, OrderPanel::kHeight};
    Node& root = parent.AddChild("OrderPanel").Stretch();
    auto& panel = root.Add<OrderPanel>();
    panel.EnabledDigit = theme::kBlackSuit;
    panel.DisabledDigit = kBlack;
    panel.Lock = ui::InputCover(root);
    // Starts inactive, as Hide would leave it.
    panel.Container = root.AddChild("Container").Place(align::Center, kPanelPlace, kSize).SetActive(false);

    // Hangs from the top edge, so that when OrderPanel animates its height the sheet unrolls
    // downwards.
    panel.MaskRect = panel.Container->AddChild("Sheet").Place(align::Top, {}, kSize);
    ui::Background(*panel.MaskRect, theme::kPanel, theme::kPanelRadius).SetShadow(18, {0, -6});
    Node& window = panel.MaskRect->AddChild("Window").Stretch();
    // The mask is on a child that stretches with the sheet, so it clips the card but not the
    // sheet's own shadow. The card inside keeps its full size and is uncovered bit by bit instead
    // of being squeezed.
    window.Add<Mask>();
    Node& card = ui::At(ui::Column(window, {.Gap = theme::kSmallGap, .Padding = {theme::kPadding, theme::kGap}}),
                        align::Top, {}, kSize);
    panel.MainLabel = ui::Sized(ui::Heading(card, {}, {.Name = "Prompt", .Centered = true}), {0, 68});
    // Rows are always filled, so there may be more buttons than possible bids: a longest deal of 9
    // would give two rows with bids 0 to 9, one of 10 a third row up to 14. OrderPanel::Show greys
    // those beyond the current deal.
    for (int first = 0; first <= kLongestDeal; first += kBidsInRow) {
        Node& row = ui::Sized(ui::Row(card, {.Gap = kTileGap}), {0, kTileSize + 4});
        for (int bid = first; bid < first + kBidsInRow; ++bid) AddBid(panel, row, bid);
    }

    // A point at the top edge from which the arrow's heights are measured. It lies beside the
    // sheet, outside the mask, so the arrow is not clipped during the reveal.
    Node& perch = panel.Container->AddChild("Perch").Place(align::Top, {0, 4}, {});
    panel.Arrow = ui::Icon(perch, "keyboard_arrow_down", 64, theme::kGold).Owner();
    panel.TutorialFinger = Finger(*panel.Container);
    return panel;
}

PickTrumpSuitPanel& BuildPickTrumpSuitPanel(Node& parent) {
    const ChoicePanel view = BuildChoicePanel(parent, "PickTrumpPanel", align::Center, kPanelPlace, 560);
    auto& panel = view.Root.Add<PickTrumpSuitPanel>();
    panel.Animation = view.Animation;
    panel.MainLabel = ui::Sized(ui::Heading(view.Card, {}, {.Name = "Prompt", .Centered = true}), {0, 56});
    // Gives plain suits and the two special choices the same path: each button passes its own
    // CardSuit to PickTrumpSuit.
    const auto picks = [&panel](Button& button, CardSuit suit) {
        button.OnClick(panel, [&panel, suit] { panel.PickTrumpSuit(suit); });
    };

    Node& suits = ui::Row(view.Card, {.Gap = theme::kPadding, .Along = Align::Center});
    for (const CardSuit suit : kPlainSuits) picks(SuitTile(suits, "Trump", suit), suit);
    Node& others = ui::Row(view.Card, {.Padding = {0, theme::kSmallGap}, .Even = true});
    picks(ui::QuietButton(others, "GamePlay/PickTrump/NoTrumps", "block"), CardSuit::suit_T);
    picks(ui::QuietButton(others, "GamePlay/PickTrump/Random", "casino"), CardSuit::suit_I);
    return panel;
}

// Shares its component type with the following panel, but offers two rows of suits and sets
// neither MainLabel nor TutorialHint, as its prompt is a fixed text.
SelectTavikOptionPanel& BuildLeadingOptionPanel(Node& parent) {
    const ChoicePanel view = BuildChoicePanel(parent, "LeadingOptionPanel", align::Center, kPanelPlace, 780);
    auto& panel = view.Root.Add<SelectTavikOptionPanel>();
    panel.Animation = view.Animation;
    BuildOptionTitle(view.Card, panel, "GamePlay/TavikOptionPanel/Lead");
    BuildSuitOptions(view.Card, panel, "TakeMax", &SelectTavikOptionPanel::SetOptionTakeMax);
    BuildSuitOptions(view.Card, panel, "Take", &SelectTavikOptionPanel::SetOptionTake);
    return panel;
}

SelectTavikOptionPanel& BuildFollowingOptionPanel(Node& parent) {
    // Low on the screen, so that the trick stays in sight.
    const ChoicePanel view = BuildChoicePanel(parent, "FollowingOptionPanel", align::Bottom, {0, 112}, 640);
    auto& panel = view.Root.Add<SelectTavikOptionPanel>();
    panel.Animation = view.Animation;
    // The title is built without words and kept, so that the component can set the prompt.
    panel.MainLabel = BuildOptionTitle(view.Card, panel);
    Node& row = ui::Row(view.Card, {.Even = true});
    ui::QuietButton(row, "GamePlay/TavikOptionPanel/PutUnder", "vertical_align_bottom")
        .OnClick(panel, &SelectTavikOptionPanel::SetOptionPutUnder);
    Button& play = ui::GoldButton(row, "GamePlay/TavikOptionPanel/Win", "star")
                       .OnClick(panel, &SelectTavikOptionPanel::SetOptionPlay);
    // Hangs on the play button itself, so it follows wherever the row's layout puts that button.
    // Like every Finger it starts inactive.
    panel.TutorialHint = ui::At(Finger(play.Owner()), align::Right, {-40, 0});
    return panel;
}

LonelyTrump& BuildLonelyTrump(Node& parent, Node& place) {
    constexpr float kSize = 96;
    auto& marker = parent.AddChild("LonelyTrump").Add<LonelyTrump>();
    marker.DefaultPosition = place;
    // A child of the component's node, so that hiding the marker leaves the component active.
    marker.Container = marker.Owner().AddChild("TrumpMarker").SetSize({kSize, kSize});
    marker.Container->Add<Shape>(theme::kPaper, kRound).SetBorder(5, theme::kGold).SetShadow(8);
    marker.Renderer = marker.Container->AddChild("Suit").SetSize({58, 58}).SetLocalPosition({0, 0, -1}).Add<Image>();
    // Starts at 1, so entry 0 stays an empty sprite, and the index matches the CardSuit value that
    // LonelyTrump::Show looks up. Preloading uses the renderer's size of 58 by 58, so the renderer
    // must exist before this loop.
    for (std::size_t suit = 1; suit < marker.SuitSprites.size(); ++suit) {
        marker.SuitSprites[suit] = Sprite::Art(SuitArt(static_cast<CardSuit>(suit)));
        marker.SuitSprites[suit].Preload(marker.Renderer->Owner().Size());
    }
    marker.SetDefaultState();
    return marker;
}

DistributionPanel& BuildDistributionPanel(Node& parent) {
    // To the left of the resting deck.
    Node& root = parent.AddChild("DistributionPanel").Place(align::TopRight, {-262, -122}, {});
    auto& panel = root.Add<DistributionPanel>();
    // The slide moves this inner node, and its height 0 is the root's fixed place.
    panel.Container = root.AddChild("Figures");
    std::tie(panel.DistributionLengthLabel, panel.DistributionLengthValue) =
        BuildFigure(*panel.Container, "DealLength", "GamePlay/Table/DealLength", 0);
    // Lies 34 below the first row and has no words yet, because its label depends on whether the
    // bids fall short of the deal or exceed it.
    std::tie(panel.DifferenceLabel, panel.DifferenceValue) = BuildFigure(*panel.Container, "Difference", {}, -34);
    panel.SetDefaultState();
    return panel;
}

}  // namespace tavik
