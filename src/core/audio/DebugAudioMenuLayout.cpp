/*
 * Builds the nodes of the audio debug menu and connects their controls to its components. The menu
 * and its panel sit on the root node, and the page with everything visible lies in a container
 * below it. The list stays empty until the first Open hands the panel its data.
 */
#include "core/audio/DebugAudioMenu.h"
#include "core/ui/Kit.h"

namespace tavik {
namespace {

constexpr float kRowHeight = 80;

// The range of 0 to 100 has to match the percent that the handlers divide by 100.
Slider& PercentSlider(Node& row, std::string name) {
    Slider& slider = ui::Grow(ui::SliderBar(row, std::move(name), 0, 100));
    slider.WholeNumbers = true;
    return slider;
}

DebugAudioMenuItem& BuildItem(Node& parent) {
    Node& row = ui::ListRow(parent);
    auto& item = row.Add<DebugAudioMenuItem>();
    item.NameLabel = ui::Grow(ui::Text(row, {}, {.Name = "Name", .OneLine = true}));
    item.VolumeSlider = PercentSlider(row, "Volume");
    item.VolumeSlider->Changed.Subscribe(item, &DebugAudioMenuItem::OnVolumeChanged);
    ui::IconButton(row, "Play", "play_arrow").OnClick(item, &DebugAudioMenuItem::PlayEntry);
    return item;
}

}  // namespace

DebugAudioMenu& BuildDebugAudioMenu(Node& parent) {
    Node& root = parent.AddChild("DebugAudioMenu").Stretch();
    auto& menu = root.Add<DebugAudioMenu>();
    const auto page = ui::Page(root, "Container", "DebugAudio/Title");
    // The page is hidden and not the root, so the components on the root aren't switched off with
    // it.
    menu.Container = ui::Hidden(page.Root);
    page.Header.Back.OnClick(menu, &DebugAudioMenu::Hide);

    Node& masters = ui::Row(page.Body, {.Even = true});
    // The slider and label are taken by reference, so each call fills the menu's own fields, which
    // Open and the handlers use.
    const auto addMaster = [&](const char* term, Ref<Slider>& slider, Ref<Label>& label, auto handler) {
        Node& row = ui::SettingRow(masters, term);
        slider = PercentSlider(row, ui::NameFor(term, {}) + "Volume");
        slider->Changed.Subscribe(menu, handler);
        label = ui::Sized(ui::Text(row, {}, {.OneLine = true}), {48, 0});
    };
    addMaster("DebugAudio/Music", menu.MusicSlider, menu.MusicLabel, &DebugAudioMenu::OnMusicChanged);
    addMaster("DebugAudio/Sounds", menu.SoundSlider, menu.SoundLabel, &DebugAudioMenu::OnSoundChanged);

    // Added before the list is built, because the list needs the panel to fill its rows.
    menu.Panel = root.Add<DebugAudioMenuPanel>();
    menu.Panel->Scroller =
        ui::List(page.Body, {.RowHeight = kRowHeight}).SetCells(BuildItem, *menu.Panel, &DebugAudioMenuPanel::FillCell);
    return menu;
}

}  // namespace tavik
