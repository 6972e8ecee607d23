/*
 * Builds the node trees for the version labels and the debug panel, and binds their nodes and
 * sliders to the components that use them. The root holds the control and the panel, and the panel
 * holds the vibration sliders above a row of buttons. The builders only create and connect; what
 * the buttons do lies in the components.
 */
#include "core/Managers.h"
#include "core/audio/DebugAudioMenu.h"
#include "core/debug/DebugPanel.h"
#include "core/debug/VibraTest.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/Kit.h"

namespace tavik {
namespace {

constexpr float kLongestTestVibration = 3;

Slider& LabelledSlider(Node& parent, const char* term, float value, float max = 1) {
    Node& row = ui::Row(parent);
    ui::Grow(ui::Caption(row, term));
    Slider& slider = ui::SliderBar(row, ui::NameFor(term, {}) + "Slider", 0, max);
    slider.SetValueSilently(value);
    return slider;
}

VibraTest& BuildVibraTest(Node& parent) {
    auto& test = parent.Add<VibraTest>();
    // The column starts hidden, and the "VibraTest" button shows or hides it through
    // SwitchContainer.
    Node& sliders = ui::Hidden(ui::Sized(ui::Column(parent, {.Gap = 0}), {480, 0}));
    const UserPreferenceManager& last = Managers::Preferences();
    test.Container = sliders;
    test.IntensityStart = LabelledSlider(sliders, "Debug/IntensityStart", last.HapticIntensityStart);
    test.IntensityEnd = LabelledSlider(sliders, "Debug/IntensityEnd", last.HapticIntensityEnd);
    test.SrarpnessStart = LabelledSlider(sliders, "Debug/SharpnessStart", last.HapticSrarpnessStart);
    test.SharpnessEnd = LabelledSlider(sliders, "Debug/SharpnessEnd", last.HapticSharpnessEnd);
    // The other four sliders run from 0 to 1 and start at the levels of the last test. The
    // duration is not stored, so it starts at 1 second each time, in a range of 0 to 3.
    test.Duration = LabelledSlider(sliders, "Debug/Duration", 1, kLongestTestVibration);
    ui::GoldButton(sliders, "Debug/Vibrate").OnClick(test, &VibraTest::StartVirba);
    return test;
}

}  // namespace

Node& BuildVersionLabels(Node& parent) {
    Node& row = ui::Row(parent, {.Gap = theme::kSmallGap, .Along = Align::Center}).SetName("Versions");
    row.Add<ClientVersionLabel>().Label = ui::Caption(row, {}, {.Name = "ClientVersion", .Size = 15, .OneLine = true});
    ui::Icon(row, "cloud", 15, theme::kMuted);
    row.Add<ServerVersionLabel>().Label = ui::Caption(row, {}, {.Name = "ServerVersion", .Size = 15, .OneLine = true});
    return row;
}

DebugModeControl& BuildDebugPanel(Node& canvas) {
    Node& root = canvas.AddChild("Debug").Stretch();
    auto& control = root.Add<DebugModeControl>();
    // The control sits on the root and not on this panel. The panel stays hidden until the
    // control's Start sets it by the debug mode setting.
    Node& panel =
        ui::Hidden(ui::At(ui::Panel(root, {.Gap = theme::kSmallGap, .Padding = 12}), align::BottomRight, {-8, 8}));
    control.Container = panel;

    // Built before the buttons, since one of them needs the component as its click target.
    VibraTest& vibration = BuildVibraTest(panel);
    Node& buttons = ui::Row(panel, {.Gap = theme::kSmallGap, .Along = Align::End});
    BuildVersionLabels(buttons);
    ui::IconButton(buttons, "VibraTest", "vibration").OnClick(vibration, &VibraTest::SwitchContainer);
    ui::IconButton(buttons, "AudioTest", "volume_up").OnClick(BuildDebugAudioMenu(root), &DebugAudioMenu::Open);
    ui::IconButton(buttons, "LoadGame", "play_arrow").OnClick(control, &DebugModeControl::StartSinglePlayerRegular);
    // LaunchLoading is not bound here, and the play button calls it, so it has to be set through
    // the returned control.
    return control;
}

}  // namespace tavik
