/*
 * Assembles switches, choices, tabs, sliders and text fields from nodes and backgrounds, then
 * hands the parts to the widget that drives them. `Switch` and `Segment` build their look first,
 * add the toggle through `AddToggle`, and repaint from its `Redrawn` event, so the look follows
 * the state in one place. The parts from `SwitchParts` carry no behaviour of their own; `Switch`
 * adds it.
 */
#include "core/ui/kit/Controls.h"

#include "core/ui/kit/Buttons.h"
#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/kit/Placing.h"
#include "core/ui/kit/Texts.h"
#include "engine/draw/Mask.h"
#include "engine/motion/Tweens.h"

namespace tavik::ui {
namespace {

constexpr float kTouchSize = 48;
constexpr float kKnobSize = 30;
constexpr float kSwitchSeconds = 0.15f;
constexpr Vec2 kSwitchTrack{68, 38};
constexpr float kSliderTrack = 8;
constexpr float kUsualWidth = 240;
constexpr float kTabInset = 4;

Node& Knob(Node& parent) {
    Node& knob = parent.AddChild().SetSize({kKnobSize, kKnobSize});
    Background(knob, theme::kPaper, kRound).SetShadow(4, {0, -1.5f}, 0.35f);
    return knob;
}

// `DressButton` makes the node's existing graphic the target, so a caller that recolours
// `TargetGraphic` must add its background first, as `Segment` does.
Toggle& AddToggle(Node& node, float radius) {
    auto& toggle = node.Add<Toggle>();
    DressButton(toggle, radius);
    return toggle;
}

Toggle& Segment(Node& parent, Words words, std::string_view icon, Color plate, Color ink) {
    Node& row = Row(parent, {.Gap = theme::kSmallGap, .Padding = {theme::kGap, 2}, .Along = Align::Center});
    BoxOf(row.SetName(NameFor(words, "Choice"))).SetMinSize({kTouchSize, kTouchSize});
    Background(row, plate, theme::kRadius - 2);
    Toggle& toggle = AddToggle(row, theme::kRadius - 2);
    if (!icon.empty()) toggle.Icon = Icon(row, icon, 26, ink);
    toggle.Caption =
        Text(row, std::move(words),
             {.Name = "Caption", .Size = 20, .Color = ink, .Weight = FontWeight::Medium, .Centered = true});
    toggle.Redrawn.Subscribe(toggle, [&toggle, plate, ink](bool on) {
        toggle.TargetGraphic->SetColor(on ? theme::kGold : plate);
        toggle.Caption->SetColor(on ? theme::kInk : ink);
        if (toggle.Icon) toggle.Icon->SetColor(on ? theme::kInk : ink);
    });
    return toggle;
}

}  // namespace

SwitchLook SwitchParts(Node& parent, std::string name) {
    Node& root = parent.AddChild(std::move(name)).SetSize({kSwitchTrack.x + theme::kSmallGap, kTouchSize});
    Node& track = root.AddChild().SetSize(kSwitchTrack);
    // A braced list is evaluated left to right, so the dark back is added before the gold one and
    // the knob after both. With its centre 15 from the middle, the knob of 30 stops 4 short of the
    // track's end, 68 / 2 - 15 - 15, which equals the gap above and below it, (38 - 30) / 2.
    return {root, Background(track, theme::kInk, kRound).SetBorder(1.5f, theme::kControl),
            Background(track, theme::kGold.WithAlpha(0), kRound), Knob(track).SetAnchoredX(SwitchLook::kOffX)};
}

Toggle& Switch(Node& parent, std::string name) {
    const SwitchLook look = SwitchParts(parent, std::move(name));
    Toggle& toggle = AddToggle(look.Root, kRound);
    toggle.Redrawn.Subscribe(toggle, [&toggle, look](bool on) {
        // Stops a slide still under way, so a quick second flip doesn't leave two tweens pulling
        // at the knob.
        toggle.KillTweens();
        // Only the gold back fades: once opaque it covers the dark one, which can stay as it is.
        toggle.Play(Together(SlideX(look.Knob, on ? SwitchLook::kOnX : SwitchLook::kOffX, kSwitchSeconds),
                             Fade(look.BackOn, on ? 1 : 0, kSwitchSeconds)));
    });
    return toggle;
}

Toggle& Choice(Node& parent, Words words, std::string_view icon) {
    return Segment(parent, std::move(words), icon, theme::kControl, theme::kText);
}

ToggleGroup& Tabs(Node& parent, const std::vector<Words>& tabs) {
    Node& strip = Row(parent, {.Gap = kTabInset, .Padding = kTabInset, .Across = Align::Fill, .Even = true});
    // Keeps the corners concentric: a choice has the radius `kRadius` - 2, and the inset of 4
    // around it makes `kRadius` + 2.
    Background(strip.SetName("Tabs"), theme::kInk, theme::kRadius + 2);
    auto& group = strip.Add<ToggleGroup>();
    for (const Words& words : tabs) group.Add(Segment(strip, words, {}, kClear, theme::kMuted));
    group.SelectSilently(0);
    return group;
}

Slider& SliderBar(Node& parent, std::string name, float min, float max) {
    Node& root = parent.AddChild(std::move(name));
    BoxOf(root).SetMinSize({kUsualWidth, kTouchSize});
    // The track is one knob shorter than the root, so at a width of 240 it is 210 long. That
    // leaves 15 at each end, and the knob can be centred on either end without leaving the root.
    Node& track = root.AddChild().SetAnchors(align::Left, align::Right).SetSizeDelta({-kKnobSize, kSliderTrack});
    Background(track, theme::kInk, kRound);

    auto& slider = root.Add<Slider>();
    slider.Track = track;
    slider.Fill = Background(track.AddChild(), theme::kGold, kRound).Owner();
    slider.Handle = Knob(track);
    return slider.SetRange(min, max);
}

TextInput& Field(Node& parent, std::string name, Words placeholder, std::string_view icon) {
    Node& root = Row(parent, {.Gap = 12, .Padding = {theme::kGap, 0}}).SetName(std::move(name));
    BoxOf(root).SetMinSize({kUsualWidth, theme::kControlHeight});
    Shape& plate = Background(root, theme::kInk);
    if (!icon.empty()) Icon(root, icon, 26, theme::kMuted);

    Node& view = Grow(root.AddChild());
    // Clips the text, whose label is as long as its content and can outgrow the field.
    view.Add<Mask>();
    const auto mark = [&view](Color color) -> Node& {
        return Hidden(Background(view.AddChild().Place(align::Left, {}, {2, 30}), color, 0)).Owner();
    };
    auto& input = root.Add<TextInput>();
    input.Selection = mark(theme::kGold.WithAlpha(0.35f));
    input.Placeholder =
        Stretched(Text(view, std::move(placeholder),
                       {.Name = "Placeholder", .Color = theme::kMuted.WithAlpha(0.7f), .OneLine = true}));
    // With no size of its own, the label is as long as its text.
    input.TextLabel = view.AddChild("Text").Place(align::Left, {}, {}).Add<Label>("", theme::kTextSize, theme::kText);
    input.TextLabel->SetAlignment(align::Left);
    input.Caret = mark(theme::kGold);

    const auto outline = [&plate](bool focused) { plate.SetBorder(2, focused ? theme::kGold : theme::kControl); };
    // The event reports only later changes of focus, so the unfocused border is drawn once by
    // hand.
    outline(false);
    input.FocusChanged.Subscribe(plate, outline);
    return input;
}

Node& SettingRow(Node& parent, Words words, std::string_view icon) {
    Node& row = ListRow(parent, {.Padding = {20, theme::kSmallGap}}).SetName(NameFor(words, "Setting") + "Row");
    if (!icon.empty()) Icon(row, icon, 28, theme::kMuted);
    // The caption takes the spare width, which pushes a control added later to the right end.
    Grow(Text(row, std::move(words), {.Name = "Caption"}));
    return row;
}

}  // namespace tavik::ui
