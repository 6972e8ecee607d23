/*
 * Walks a node's subtree to set which graphics take the pointer, or which font term its labels
 * use. `Disable` rewrites the flag of every graphic it finds, while `Enable` only turns flags on.
 * Both finish by destroying their component, so each use needs a new one.
 */
#include "core/ui/text/LayoutTools.h"

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Localize.h"

namespace tavik {
namespace {

std::string FontName(FontWeight weight) {
    switch (weight) {
        case FontWeight::Light: return "Roboto-Light";
        case FontWeight::Medium: return "Roboto-Medium";
        case FontWeight::Bold: return "Roboto-Bold";
        default: return "Roboto-Regular";
    }
}

// Labels are graphics too; this test keeps them from being made pointer targets.
bool IsPicture(const Graphic& graphic) {
    return !dynamic_cast<const Label*>(&graphic);
}

void EnableButtonTargets(const Node& root) {
    for (const Button* button : root.GetAllInChildren<Button>()) {
        if (button->TargetGraphic && IsPicture(*button->TargetGraphic)) button->TargetGraphic->RaycastTarget = true;
    }
}

}  // namespace

void DisableRaycastTarget::Disable() {
    for (Graphic* graphic : Owner().GetAllInChildren<Graphic>()) {
        graphic->RaycastTarget = IsPicture(*graphic) && graphic->Owner().Get<PointerHandler>();
    }
    // Must follow the loop, which clears a button's picture when that sits on a node without a
    // pointer handler of its own.
    EnableButtonTargets(Owner());
    Destroy();
}

void DisableRaycastTarget::Enable() {
    for (Graphic* graphic : Owner().GetAllInChildren<Graphic>()) {
        if (IsPicture(*graphic) && graphic->Owner().Get<Button>()) graphic->RaycastTarget = true;
    }
    EnableButtonTargets(Owner());
    Destroy();
}

void FontLocHelper::Run() {
    for (const Label* label : Owner().GetAllInChildren<Label>()) {
        Node& node = label->Owner();
        // The search may return a label on the starting node itself, and only those below it are
        // meant.
        if (&node == &Owner()) continue;
        const auto isLocalize = [](const auto& component) {
            return dynamic_cast<Localize*>(component.get()) != nullptr;
        };
        // With no `Localize` on the node one is added, and with one its font term is set. With two
        // or more, the label is logged and otherwise left alone.
        const auto count = std::ranges::count_if(node.Components(), isLocalize);
        const std::string font = FontName(label->Weight());
        log::Info("Font name: {}, locs.Length: {}", font, count);
        // A new one has no words, and so leaves the label's text alone.
        if (count <= 1) node.GetOrAdd<Localize>().SetFontTerm(font);
    }
}

}  // namespace tavik
