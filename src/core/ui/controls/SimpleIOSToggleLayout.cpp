/*
 * Builds the kit's switch parts and gives them to a `SimpleIOSToggle`, whose `Start` then moves
 * them from their off state to the flag's, which begins on.
 */
#include "core/ui/Kit.h"
#include "core/ui/controls/SimpleIOSToggle.h"

namespace tavik {

SimpleToggleView BuildSimpleToggle(Node& parent, std::string name) {
    const ui::SwitchLook look = ui::SwitchParts(parent, std::move(name));
    auto& toggle = look.Root.Add<SimpleIOSToggle>();
    toggle.Toggle = look.Knob;
    toggle.BackOn = look.BackOn;
    toggle.BackOff = look.BackOff;
    toggle.OffX = ui::SwitchLook::kOffX;
    toggle.OnX = ui::SwitchLook::kOnX;
    return {look.Root, ui::Pressable(look.Root, kRound), toggle};
}

}  // namespace tavik
