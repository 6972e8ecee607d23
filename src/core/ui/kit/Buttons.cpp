/*
 * Builds the kit's buttons in layers: `Plated` and `Pictured` set the look, `Worded` adds icon and
 * caption, and `Pressable` with `DressButton` turns a node into a button with a highlight and a
 * click sound. A background has to be on the node before `Pressable` runs, since the button takes
 * the graphic it finds there as its target. The public functions mainly choose colours, sizes and
 * padding.
 */
#include "core/ui/kit/Buttons.h"

#include "core/audio/Sound.h"
#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/kit/Placing.h"
#include "core/ui/kit/Texts.h"

namespace tavik::ui {
namespace {

struct Look {
    Color Top, Bottom, Ink;
};

constexpr Look kGoldLook{Color::Hex(0xF9CC6E), Color::Hex(0xE8A733), theme::kInk};
constexpr Look kQuietLook{Color::Hex(0x39586B), Color::Hex(0x2F4B5C), theme::kText};
constexpr Look kDangerLook{Color::Hex(0xDE554D), Color::Hex(0xC23B36), kWhite};
constexpr Look kDisabledLook{Color::Hex(0x2C4352), Color::Hex(0x2C4352), Color::Hex(0x748A98)};

constexpr float kIconInButton = 28;
constexpr StackOptions kCentered{.Gap = 10, .Padding = {20, 4}, .Along = Align::Center};

Button& Worded(Node& row, Words words, std::string_view icon, Color iconColor, TextOptions text) {
    // The name is taken from `words` here, before they are moved into the caption.
    BoxOf(row.SetName(NameFor(words, "Button"))).SetMinSize({2 * theme::kControlHeight, theme::kControlHeight});
    Button& button = Pressable(row);
    // Without an icon, `button.Icon` stays unset, which is why `Plated` tests it before
    // recolouring.
    if (!icon.empty()) button.Icon = Icon(row, icon, kIconInButton, iconColor);
    text.Name = "Caption";
    button.Caption = Text(row, std::move(words), std::move(text));
    return button;
}

Button& Plated(Node& parent, Words words, std::string_view icon, Look look) {
    Node& row = Row(parent, kCentered);
    Shape& plate = Background(row, look.Top);
    plate.SetGradient(look.Bottom).SetShadow(5, {0, -2}, 0.25f);
    Button& button = Worded(row, std::move(words), icon, look.Ink,
                            {.Color = look.Ink, .Weight = FontWeight::Medium, .Centered = true});
    // Keeps a disabled button opaque, since the handler below shows that state in colours of its
    // own.
    button.DisabledAlpha = 1;
    // `look` is captured by value because the parameter is gone by the time the handler runs;
    // `button` and `plate` refer to components on the row.
    button.InteractableChanged.Subscribe(plate, [&button, &plate, look](bool interactable) {
        const Look shown = interactable ? look : kDisabledLook;
        plate.SetGradient(shown.Bottom).SetColor(shown.Top);
        button.Caption->SetColor(shown.Ink);
        if (button.Icon) button.Icon->SetColor(shown.Ink);
    });
    return button;
}

Button& Pictured(Node& node, std::string_view icon, float size) {
    Button& button = Pressable(node.SetSize({size, size}), kRound);
    // The icon takes 0.55 of the node's side, so the default 60 of a `RoundButton` gives 33.
    button.Icon = Icon(node, icon, std::round(size * 0.55f));
    return button;
}

}  // namespace

Button& GoldButton(Node& parent, Words words, std::string_view icon) {
    return Plated(parent, std::move(words), icon, kGoldLook);
}

Button& QuietButton(Node& parent, Words words, std::string_view icon) {
    return Plated(parent, std::move(words), icon, kQuietLook);
}

Button& DangerButton(Node& parent, Words words, std::string_view icon) {
    return Plated(parent, std::move(words), icon, kDangerLook);
}

Button& TextButton(Node& parent, Words words, std::string_view icon) {
    return Worded(Row(parent, kCentered), std::move(words), icon, theme::kGold,
                  {.Color = theme::kGold, .Weight = FontWeight::Medium, .Centered = true});
}

Button& MenuItem(Node& parent, Words words, std::string_view icon) {
    return Worded(Row(parent, {.Gap = 20, .Padding = {theme::kGap, 4}}), std::move(words), icon, theme::kMuted, {});
}

Button& IconButton(Node& parent, std::string name, std::string_view icon) {
    return Pictured(parent.AddChild(std::move(name)), icon, theme::kControlHeight);
}

Button& RoundButton(Node& parent, std::string name, std::string_view icon, float size) {
    return Pictured(Background(parent.AddChild(std::move(name)), theme::kGlass, kRound).Owner(), icon, size);
}

Button& Pressable(Node& node, float radius) {
    auto& button = node.Add<Button>();
    DressButton(button, radius);
    return button;
}

void DressButton(Button& button, float radius) {
    // Looked up before the highlight is added. On a node without a background, such as that of an
    // `IconButton`, the highlight would otherwise be found and become the target.
    button.TargetGraphic = button.Owner().Get<Graphic>();
    button.Highlight = Background(button.Owner(), kWhite.WithAlpha(0.14f), radius);
    button.Highlight->SetEnabled(false);
    button.OnClick(button, [] { sound::Play("click"); });
}

}  // namespace tavik::ui
