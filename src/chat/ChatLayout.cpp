/*
 * Builds the chat interface as nodes under a canvas and connects its parts. `BuildChat` makes the
 * `HidePopups` coordinator first, then the corner buttons that call it and the cards that it
 * shows. Every card comes from `BuildCard`, which sets up the frame, the closing controls and the
 * strip; a builder for each panel then fills the body and attaches the panel's own component. The
 * builders return references to components that live in the node tree, and `BuildChat` hands them
 * on in `ChatViews`.
 */
#include "chat/ChatLayout.h"

#include "base/NumberExteneded.h"
#include "chat/HidePopups.h"
#include "chat/effects/ChatUserGiftAnimator.h"
#include "chat/effects/PlayerSmileView.h"
#include "chat/panels/ChatAnimations.h"
#include "chat/panels/ChatGifts.h"
#include "chat/panels/ChatPhrases.h"
#include "chat/panels/ChatSmiles.h"
#include "chat/panels/ChatUserGift.h"
#include "chat/pickers/ChatDestinations.h"
#include "chat/pickers/ChatPhrasesList.h"
#include "chat/pickers/DlcPackTabs.h"
#include "chat/pickers/PickersLayout.h"
#include "core/Managers.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/ui/Kit.h"
#include "core/ui/controls/ButtonCooldown.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "core/ui/screen/BlurHelper.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/draw/CanvasGroup.h"

namespace tavik {
namespace {

/// A card's height and its top point go together: they leave the same strip of each card on the screen.
struct CardLook {
    const char* name;
    // Shown twice, in the card's header and on its strip.
    const char* title;
    float height;
    float topPoint;
};
constexpr CardLook kPhrasesLook{"ChatPhrases", "Popup/Chat/Phrases", 560, 516};
constexpr CardLook kSmilesLook{"ChatSmiles", "Popup/Chat/Smiles", 660, 552};
constexpr CardLook kGiftsLook{"ChatGifts", "Popup/Chat/Gifts", 660, 552};
constexpr CardLook kUserGiftLook{"ChatUserGift", "Popup/UserGift/Title", 486, 490};

constexpr float kCardWidth = 820;
constexpr float kStripHeight = 78;
constexpr Vec2 kSmileSize{112, 112};
constexpr Vec2 kFlyingGiftSize{64, 64};

// What `BuildCard` hands to the panel builders; it only refers to nodes and components under the
// canvas and owns none of them.
struct Card {
    Node& root;
    ChatAnimations& animations;
    /// A column, under the title.
    Node& body;
    // Its click is left unset by `BuildCard`, because the handler belongs to the panel that is
    // added later.
    Button& restore;
};

Button& BuildStrip(Node& card, const char* title) {
    // As wide as the card and fixed to its bottom edge, outside the body's column.
    Node& strip = ui::At(ui::Row(card, {.Along = Align::Center}), align::Bottom, {}, Vec2{kCardWidth, kStripHeight});
    Button& restore = ui::Pressable(strip.SetName("Restore"), theme::kPanelRadius);
    ui::Title(strip, title, {.Name = "Caption"});
    ui::Icon(strip, "expand_more", 48, theme::kGold);
    return restore;
}

Card BuildCard(Node& canvas, const CardLook& look) {
    Node& root = canvas.AddChild(look.name).Stretch();
    auto& animations = root.Add<ChatAnimations>();
    animations.TopPoint = look.topPoint;
    animations.CanvasRect = canvas;
    // The blur, the backdrop and the container are siblings under the root, so the card can be
    // handled apart from what lies behind it.
    animations.BlurHelper = BuildBlurBackdrop(root);
    animations.GamePlayBlock = root.AddChild("Backdrop").Stretch();
    animations.Container = root.AddChild("Container").Stretch();
    animations.ContainerGroup = animations.Container->Add<CanvasGroup>();

    Node& card = animations.Container->AddChild("Card").SetSize({kCardWidth, look.height});
    ui::Background(card, theme::kPanel, theme::kPanelRadius).SetBorder(1.5f, theme::kHairline).SetShadow(24);
    card.Add<Blocker>();
    animations.Container2 = card;

    Node& body = ui::Stretched(ui::Column(card, {.Padding = {theme::kPadding, 12, theme::kPadding, theme::kPadding}}));
    // This group covers the body alone; the strip is a sibling of the body and is not affected by
    // it.
    animations.ButtonsGroup = body.Add<CanvasGroup>();
    Node& header = ui::Row(body);
    ui::Grow(ui::Title(header, look.title, {.Name = "Title", .OneLine = true}));
    ui::IconButton(header, "Close", "close").OnClick(animations, &ChatAnimations::Hide);
    // A click on the backdrop closes the card in the same way as the close button.
    animations.GamePlayBlock->Add<PointerEvents>().Click.Subscribe(animations, &ChatAnimations::Hide);

    Button& restore = BuildStrip(card, look.title);
    animations.MaximizeButton = restore.Owner();
    // Comes after the fields above have been filled; `Balance` is the exception, set afterwards by
    // `BuildBalance` for the cards that show one.
    animations.HideImmediately();
    return {root, animations, body, restore};
}

/// A tag that hangs from the top of the screen.
Label& BuildBalance(ChatAnimations& animations) {
    Node& tag = ui::Row(*animations.Container, {.Padding = {20, 0}}).SetName("Balance");
    // Placed in the container and not in the card, so its position is counted from the screen's
    // corner.
    animations.Balance = ui::At(tag, align::TopRight, {-theme::kMargin, 0}, Vec2{0, 52});
    ui::Background(tag.AddChild().Stretch(0, -theme::kRadius, 0, 0), theme::kInk);
    Label& amount = ui::Chips(tag).Amount;

    // The unused flag is there to fit the event's arguments. A balance of 1500 is shown as "1.5K".
    const auto show = [&amount](int chips, bool) { amount.SetText(NumberExteneded::ToShortString(chips)); };
    // Called once by hand, since the event reports changes and the label would otherwise stay
    // without an amount until the first one.
    show(Managers::Currency().GetChips(), false);
    // The label is both the subscriber and what the lambda refers to; keep them the same object,
    // so that the subscription belongs to the label it writes to.
    Managers::Currency().OnChipsChanged.Subscribe(amount, show);
    return amount;
}

// Does what the phrases, smiles and gifts panels share; `Panel` needs the fields set here and a
// `GoMaximize` method. The gift dialog is built without it, having no opening button and no tabs.
template <class Panel>
Panel& AddPanel(const Card& card, Button& opener) {
    auto& panel = card.root.Add<Panel>();
    // The opening button starts hidden, and the panel receives its node.
    panel.OpenButtonContainer = ui::Hidden(opener).Owner();
    panel.ChatAnim = card.animations;
    // Added before the panel's own content, so the tabs come directly below the header in the
    // column.
    panel.DlcPackTabs = BuildPackTabs(card.body);
    card.restore.OnClick(panel, &Panel::GoMaximize);
    return panel;
}

/// The panel closes on sending, so it is the button that opens it that has to wait.
ButtonCooldown& AddCooldown(Node& root, Button& opener) {
    auto& cooldown = root.Add<ButtonCooldown>();
    cooldown.RelatedButton = opener;
    // The icon and the ring each get a fill method, so the cooldown can show its progress on both.
    cooldown.ButtonImage = opener.Icon->SetFillMethod(FillMethod::FromBottom);
    // The ring has a child node of its own, stretched over the button, so it does not disturb the
    // button's own shape.
    Shape& ring = opener.Owner().AddChild("Cooldown").Stretch().Add<Shape>(theme::kGold, kRound).SetOutline(4);
    cooldown.CooldownImage = ring.SetFillMethod(FillMethod::RadialAnticlockwise);
    return cooldown;
}

ChatPhrases& BuildPhrases(Node& canvas, Button& opener) {
    const Card card = BuildCard(canvas, kPhrasesLook);
    auto& panel = AddPanel<ChatPhrases>(card, opener);
    panel.ButtonCooldown = AddCooldown(card.root, opener);
    // The list takes the tabs by reference, so this has to follow `AddPanel`, which creates them.
    panel.PhrasesList = BuildPhrasesList(card.body, *panel.DlcPackTabs);
    panel.Destinations = BuildDestinations(card.body);
    // `Destinations` must be assigned before its button can be; the button is also created last,
    // which puts it at the end of the column.
    panel.Destinations->SendButton =
        ui::GoldButton(card.body, "Common/Send", "send").OnClick(panel, &ChatPhrases::SendChatMessageClick);
    return panel;
}

ChatSmiles& BuildSmiles(Node& canvas, Button& opener) {
    const Card card = BuildCard(canvas, kSmilesLook);
    auto& panel = AddPanel<ChatSmiles>(card, opener);
    panel.ButtonCooldown = AddCooldown(card.root, opener);
    // The scroller is told its kind of goods here; the gifts differ from the smiles in the kind,
    // the cell builder and the measures passed to `Feed`.
    panel.Scroller = card.root.Add<ChatSmilesScroller>(ChatGoods::Smiles());
    panel.Scroller->Feed(BuildItemList(card.body, *panel.DlcPackTabs, 128), 6, BuildSmileCell);
    return panel;
}

ChatGifts& BuildGifts(Node& canvas, Button& opener) {
    const Card card = BuildCard(canvas, kGiftsLook);
    auto& panel = AddPanel<ChatGifts>(card, opener);
    // Gifts show the balance, and unlike phrases and smiles they put no cooldown on their opening
    // button.
    BuildBalance(card.animations);
    panel.Scroller = card.root.Add<ChatGiftsScroller>(ChatGoods::Gifts());
    panel.Scroller->Feed(BuildItemList(card.body, *panel.DlcPackTabs, 196), 4, BuildGiftCell);
    return panel;
}

// The second step of sending a gift. It needs the coordinator because going back means showing the
// gifts card again.
ChatUserGift& BuildUserGift(Node& canvas, HidePopups& coordinator) {
    const Card card = BuildCard(canvas, kUserGiftLook);
    auto& dialog = card.root.Add<ChatUserGift>();
    dialog.ChatAnimations = card.animations;
    dialog.ChipsValue = BuildBalance(card.animations);
    card.restore.OnClick(dialog, &ChatUserGift::Maximize);

    BuildGiftForm(card.body, dialog);
    dialog.Destinations = BuildDestinations(card.body);
    // Returns the row that holds both buttons, so the total has to be built before them.
    Node& actions = BuildGiftTotal(card.body, dialog);
    // The lambda refers to the coordinator, which is also passed as the owner of the callback, so
    // the two go together.
    ui::QuietButton(actions, "Common/Back").OnClick(coordinator, [&coordinator] { coordinator.ShowChatGifts(); });
    dialog.Destinations->SendButton =
        ui::GoldButton(actions, "Common/Send", "send").OnClick(dialog, &ChatUserGift::Send);
    return dialog;
}

}  // namespace

// The whole chat is put together in one call. The buttons are tied to the coordinator before its
// panels are assigned, and all of them are in place by the time this returns.
ChatViews BuildChat(Node& canvas) {
    auto& chat = canvas.Add<HidePopups>();
    ChatUserGiftAnimator& giftAnimator = BuildGiftAnimator(canvas);

    // The buttons share one parent that keeps to the safe area, so their offsets count from its
    // corner; the cards are children of the canvas itself.
    Node& corner = canvas.AddChild("ChatButtons").Stretch().Add<ApplySafeArea>().Owner();
    const auto opener = [&](const char* name, const char* icon, Vec2 offset, void (HidePopups::*show)()) -> Button& {
        return ui::At(ui::RoundButton(corner, name, icon), align::BottomRight, offset).OnClick(chat, show);
    };
    // The offsets form a corner: from the phrases button at {-20, 20}, smiles lie 76 units along
    // one axis and gifts 76 along the other.
    chat.ChatPhrases = BuildPhrases(canvas, opener("Phrases", "chat", {-20, 20}, &HidePopups::ShowChatPhrases));
    chat.ChatSmiles = BuildSmiles(canvas, opener("Smiles", "insert_emoticon", {-96, 20}, &HidePopups::ShowSmiles));
    chat.ChatGifts = BuildGifts(canvas, opener("Gifts", "card_giftcard", {-20, 96}, &HidePopups::ShowChatGifts));
    // The coordinator and the gifts panel get the same dialog. This line goes through
    // `chat.ChatGifts`, so it must stay after the one that sets it.
    chat.ChatGifts->ChatUserGift = chat.ChatUserGift = BuildUserGift(canvas, chat);
    return {chat, chat.ChatPhrases, chat.ChatSmiles, chat.ChatGifts, chat.ChatUserGift, giftAnimator};
}

PlayerSmileView& BuildSmileView(Node& parent) {
    auto& view = parent.AddChild("Smile").Add<PlayerSmileView>();
    // Only the picture starts inactive; the node that carries the view stays active.
    view.Rect = view.Owner().AddChild("Picture").SetSize(kSmileSize).SetActive(false);
    auto& image = view.Rect->Add<Image>();
    view.Image = image;
    // Acts on the same image that the view holds, so both have to be replaced together.
    view.Normalizer = SpriteNormalizer::For(image);
    return view;
}

ChatUserGiftAnimator& BuildGiftAnimator(Node& parent) {
    auto& animator = parent.AddChild("GiftFlights").Add<ChatUserGiftAnimator>();
    animator.RootTransform = animator.Owner();
    // A recipe and not a finished node: each call adds a new flying gift under the root it is
    // given. It captures nothing, so it can be called long after this function has returned.
    animator.MessagePrefab = [](Node& root) -> Node& {
        return SpriteNormalizer::For(root.AddChild("FlyingGift").SetSize(kFlyingGiftSize).Add<SkewedImage>()).Owner();
    };
    return animator;
}

}  // namespace tavik
