/*
 * Works out from the node tree what a player could see and press. Searches and texts walk the tree
 * through `ForEachShown`, which leaves out hidden branches; questions of place start from
 * `VisiblePart`, the node's box cut down to the screen and the masks above it. `PressPoint` and
 * `WhyOutOfReach` then compare that part with what the pointer would hit. All of it reads the
 * current application and screen, so the caller must make the right one current first.
 */
#include "drive/Sight.h"

#include "base/Text.h"
#include "core/ui/popups/Popup.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Label.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Screen.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/widgets/Toggle.h"

namespace tavik::sight {
namespace {

constexpr float kFaintest = 0.02f;
/// Where along each side of a node a press is tried, the middle first.
constexpr float kPressShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.03f, 0.97f};

/// A popup's own node stays active while it is closed, to hear when it is to open.
bool IsClosedPopup(const Node& node) {
    return node.Get<Popup>() && std::ranges::none_of(node.Children(), &Node::IsActive);
}

// Judges the node without asking about its parents' fading. The walks down the tree make up for
// that by stopping at the first node that is not shown.
bool IsShown(const Node& node) {
    const CanvasGroup* group = node.Get<CanvasGroup>();
    return node.IsLive() && node.IsActive() && !IsClosedPopup(node) &&
           !(group && group->IsEnabled() && group->Alpha() < kFaintest);
}

// Visits a parent before its children, and children in their order. `Find` and `TextOf` depend on
// this for the order of their results.
template <class Visit>
void ForEachShown(Node& node, const Visit& visit) {
    if (!IsShown(node)) return;
    visit(node);
    for (int i = 0; i < node.ChildCount(); ++i) ForEachShown(node.Child(i), visit);
}

// Matches the names from the nearest ancestor upwards and passes over nodes that do not fit. For
// "Shop/List/Buy" it gets {Shop, List}: it climbs from "Buy" until it meets a "List", then on
// until a "Shop". With no names it holds at once.
bool HasAncestors(const Node& node, std::span<const std::string> names) {
    for (const Node* above = node.Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->Name() == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

// The upright rectangle around the collider, which may be turned or scaled. A 4x2 box after a
// quarter turn has sides (0, 4) and (-2, 0); half the sum of their absolute values is (1, 2), so
// the result is 2 wide and 4 high.
Rect BoxOf(const Node& node) {
    const BoxCollider* collider = node.Get<BoxCollider>();
    if (!collider) return node.WorldRect();
    const Transform& map = node.ToWorld();
    const Vec2 center = map.Point(WithZ(collider->Offset)).XY();
    const Vec2 right = map.right.XY() * collider->Size.x, up = map.up.XY() * collider->Size.y;
    const Vec2 reach = Vec2{std::abs(right.x) + std::abs(up.x), std::abs(right.y) + std::abs(up.y)} / 2;
    return Rect::Between(center - reach, center + reach);
}

/// Its width or height is negative when none of the node is in view.
Rect VisiblePart(const Node& node) {
    // Only masks above the node cut it down; a mask on the node itself does not count.
    Rect part = BoxOf(node).Intersection(Screen::Current().WorldRect());
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (above->Get<Mask>()) part = part.Intersection(above->WorldRect());
    }
    return part;
}

Node* TopmostAt(Vec2 point) {
    if (Node* node = Input::NodeAt(point)) return node;
    const BoxCollider* collider = BoxCollider::At(point);
    return collider ? &collider->Owner() : nullptr;
}

/// A press may land within the node, or, for a mere label or picture, on whatever holds it.
bool Lands(const Node& node, Vec2 point) {
    const Node* hit = TopmostAt(point);
    // A hit on a button's child lands on the button, and a label within a button is pressed
    // through the button. A node with a `PointerHandler` of its own must be hit itself, or through
    // something below it.
    return hit && (hit->IsWithin(node) || (node.IsWithin(*hit) && !node.Get<PointerHandler>()));
}

const Label* VisibleLabel(const Node& node) {
    const Label* label = node.Get<Label>();
    return label && label->IsEnabled() && label->Alpha() >= kFaintest && !label->Text().empty() ? label : nullptr;
}

std::string Describe(const Node& node) {
    std::string line = node.Name().empty() ? "-" : node.Name();
    if (const Label* label = VisibleLabel(node)) {
        // Line breaks are escaped so that each node stays on one line of the tree.
        line += fmt::format(" \"{}\"{}", ReplaceAll(label->Text(), "\n", "\\n"), label->IsCutOff() ? " (cut off)" : "");
    }
    if (const auto* control = node.Get<Control>(); control && !control->IsUsable()) line += " (disabled)";
    if (const auto* toggle = node.Get<Toggle>(); toggle && toggle->IsOn()) line += " (on)";
    const Screen& screen = Screen::Current();
    const Rect pixels = Rect::Between(screen.ToPixels(BoxOf(node).Min()), screen.ToPixels(BoxOf(node).Max()));
    // World and pixel y run upwards, but the output counts from the top: on a screen 600 high, a
    // top edge at 500 is written as 100.
    return line + fmt::format(" [{},{} {}x{}]", std::lround(pixels.x), std::lround(screen.Size().y - pixels.Max().y),
                              std::lround(pixels.width), std::lround(pixels.height));
}

// The depth grows only when a line is written, so the children of an unnamed or out-of-view node
// move up to its level. They are visited even when the node itself is out of view, because a child
// may lie outside its parent's box.
void WriteTree(const Node& node, std::size_t depth, std::string& out) {
    if (!IsShown(node)) return;
    const Rect part = VisiblePart(node);
    if ((!node.Name().empty() || VisibleLabel(node)) && part.width >= 0 && part.height >= 0) {
        out += std::string(2 * depth++, ' ') + Describe(node) + '\n';
    }
    for (const Node& child : node.Children()) WriteTree(child, depth, out);
}

}  // namespace

std::vector<Node*> Find(std::string_view name) {
    const std::vector<std::string> path = Split(name, '/');
    std::vector<Node*> found;
    ForEachShown(App().Root(), [&](Node& node) {
        if (node.Name() != path.back() || !HasAncestors(node, std::span(path).first(path.size() - 1))) return;
        // Inserting at the front turns the order of the walk round, so the last match in the tree
        // comes first.
        found.insert(found.begin(), &node);
    });
    return found;
}

std::string TextOf(Node& node) {
    std::vector<std::string> texts;
    ForEachShown(node, [&texts](const Node& shown) {
        if (const Label* label = VisibleLabel(shown)) texts.push_back(label->Text());
    });
    return Join(texts, "\n");
}

std::vector<std::string> CutOffLabels() {
    std::vector<std::string> labels;
    ForEachShown(App().Root(), [&labels](const Node& node) {
        const Label* label = VisibleLabel(node);
        if (label && label->IsCutOff()) labels.push_back(fmt::format("{} \"{}\"", node.Path(), label->Text()));
    });
    return labels;
}

Vec2 MiddleOf(const Node& node) {
    return VisiblePart(node).Center();
}

// Tries up to 49 points, starting with the middle, so that a partly covered node can still be
// pressed. On a part that runs from x = 200 to 300, each row tries 250, 230, 270, 210, 290, 203
// and 297.
std::optional<Vec2> PressPoint(Node& node) {
    const Rect part = VisiblePart(node);
    if (part.width < 0 || part.height < 0) return std::nullopt;
    for (const float down : kPressShares) {
        for (const float across : kPressShares) {
            const Vec2 point = part.Min() + part.Size() * Vec2{across, down};
            if (Lands(node, point)) return point;
        }
    }
    return std::nullopt;
}

// Meant for a node for which `PressPoint` found nothing; it looks only at the middle. If what is
// hit there holds the node, the node is not covered but leaves the pointer to its holder.
std::string WhyOutOfReach(Node& node) {
    const Rect part = VisiblePart(node);
    if (part.width < 0 || part.height < 0) return "is off the screen";
    const Node* hit = TopmostAt(part.Center());
    return hit && !node.IsWithin(*hit) ? "is covered by " + hit->Path() : "does not take the pointer";
}

std::string Tree() {
    std::string out;
    // Starts below the root, so the root itself is not listed.
    for (const Node& node : App().Root().Children()) WriteTree(node, 0, out);
    return out;
}

}  // namespace tavik::sight
