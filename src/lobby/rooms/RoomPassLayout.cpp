/*
 * Builds the pass-code pad on its canvas: a dimming backdrop, a frame for the growing animation,
 * and a card with the title, the code's places and the keys. Popup, animation and pad logic sit on
 * one root node. Showing the popup passes its arguments to RoomPass::Show, and the keys call Add,
 * Del and Cancel on the same pad, which redraws the places through the references stored here.
 */
#include "core/ui/Kit.h"
#include "core/ui/popups/FromCellPopupAnim.h"
#include "engine/draw/CanvasGroup.h"
#include "lobby/rooms/RoomPass.h"

namespace tavik {
namespace {

constexpr Vec2 kPadSize{420, 600};
constexpr Vec2 kPlaceSize{56, 72};
constexpr float kOvalSize = 18;
constexpr float kKeyHeight = 84;
constexpr Color kKeyColor = Color::Hex(0xEEE6D3);
constexpr Color kOvalColor = Color::Hex(0xCFC5AD);

void BuildPlaces(Node& parent, RoomPass& pad) {
    Node& row = ui::Row(parent, {.Gap = theme::kSmallGap, .Along = Align::Center}).SetName("Code");
    for (std::size_t i = 0; i < RoomPass::kDigits; ++i) {
        Node& place = row.AddChild().SetSize(kPlaceSize);
        // Oval and digit share one place, as RoomPass shows one or the other. The index must match
        // the digit's position in the code.
        pad.Ovals[i] = place.AddChild().SetSize({kOvalSize, kOvalSize});
        ui::Background(*pad.Ovals[i], kOvalColor, kRound);
        pad.PassTexts[i] = ui::Stretched(ui::Title(place, {}, {.Size = 52, .Centered = true, .OneLine = true}));
    }
}

void DigitKey(Node& keys, RoomPass& pad, int digit) {
    Node& key = keys.AddChild(fmt::format("Key {}", digit));
    ui::Background(key, kKeyColor, theme::kPanelRadius);
    ui::Stretched(
        ui::Title(key, Literal(digit), {.Size = theme::kDisplaySize, .Color = theme::kInk, .Centered = true}));
    // The digit is copied, since the parameter is gone by the time the key is pressed.
    ui::Pressable(key, theme::kPanelRadius).OnClick(pad, [&pad, digit] { pad.Add(digit); });
}

Button& IconKey(Node& keys, std::string name, std::string_view icon) {
    Node& key = keys.AddChild(std::move(name));
    ui::Icon(key, icon, 36, theme::kControl);
    return ui::Pressable(key, theme::kPanelRadius);
}

void BuildKeys(Node& parent, RoomPass& pad) {
    // The keys follow the order of adding: 1 to 9 make three rows of three, then Cancel, 0 and
    // Delete make the fourth.
    Node& keys = ui::Grid(parent, {.Columns = 3, .Cell = {0, kKeyHeight}, .Gap = 12});
    for (int digit = 1; digit <= 9; ++digit) DigitKey(keys, pad, digit);
    IconKey(keys, "Cancel", "close").OnClick(pad, &RoomPass::Cancel);
    DigitKey(keys, pad, 0);
    IconKey(keys, "Delete", "backspace").OnClick(pad, &RoomPass::Del);
}

}  // namespace

RoomPass& BuildRoomPass(Node& canvas) {
    Node& root = canvas.AddChild(std::string(PopupName(PopupType::NewRoomPass))).Stretch();
    auto& popup = root.Add<Popup>(PopupType::NewRoomPass);
    auto& animation = root.Add<FromCellPopupAnim>();
    auto& pad = root.Add<RoomPass>();
    pad.Anim = animation;
    popup.Animation = animation;
    popup.BlackoutType = 0;  // it dims the screen itself
    popup.OnShow.Subscribe(pad, [&pad](PopupInfo info) {
        // Arguments of another type give way to the defaults: the title for choosing a code, and
        // no source to grow from.
        const auto* args = info.As<RoomPassArgs>();
        pad.Show(args ? *args : RoomPassArgs());
    });

    Node& backdrop = ui::InputCover(root, 0.4f).SetName("Backdrop");
    backdrop.Add<PointerEvents>().Click.Subscribe(pad, &RoomPass::Cancel);
    animation.Blackout = backdrop.Get<Graphic>();

    Node& frame = ui::Hidden(root.AddChild());
    ui::Background(frame, theme::kPaper, theme::kPanelRadius);
    // The animation gets this frame and the card separately, each with its own group, and both
    // start hidden.
    animation.FakeBackgroundRect = frame;
    animation.FakeBackgroundGroup = frame.Add<CanvasGroup>();

    Node& card = ui::Hidden(ui::Panel(root, {.Padding = theme::kMargin, .Along = Align::Fill}));
    card.SetName("Card").SetSize(kPadSize).Get<Shape>()->SetColor(theme::kPaper);
    animation.DestinationRect = card;
    animation.ContainerGroup = card.Add<CanvasGroup>();
    pad.TitleLabel = ui::Heading(card, {}, {.Name = "Title", .Color = theme::kInk, .Centered = true, .OneLine = true});
    BuildPlaces(card, pad);
    BuildKeys(card, pad);
    return pad;
}

}  // namespace tavik
