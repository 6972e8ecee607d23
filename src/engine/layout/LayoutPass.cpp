/*
 * Sizes and arranges all active boxes in one pass, run by the application's layout event or
 * directly. The boxes are sorted by depth, prepared, and given their lists of items; only then are
 * they sized and arranged from the top down. By the time a box is reached, its parent has been
 * arranged.
 */
#include "engine/layout/LayoutPass.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBox.h"

namespace tavik {
namespace {

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

}  // namespace

LayoutPass::LayoutPass() {
    App().LayingOut.Subscribe(*this, &LayoutPass::Run);
}

void LayoutPass::Run() {
    // A call made during a pass returns at once.
    if (std::exchange(_running, true)) return;
    // A separate list, because collecting items can add boxes to `_boxes` while the loops run.
    const std::vector<Entry> entries = ActiveBoxes();
    // Preparing and collecting must each finish for all boxes before any is measured: a parent's
    // size asks for those of its descendants, which would otherwise answer from the last pass.
    for (const Entry& entry : entries) entry.Box->Prepare();
    for (const Entry& entry : entries) CollectItems(*entry.Box);
    for (const Entry& entry : entries) {
        // A box placed by its parent got its size when the parent was arranged. Any other must fit
        // itself before its children are arranged inside it.
        if (!IsPlacedByParent(*entry.Box)) entry.Box->FitContent();
        if (entry.Box->_layout) entry.Box->_layout->Arrange();
    }
    _running = false;
}

std::vector<LayoutPass::Entry> LayoutPass::ActiveBoxes() {
    std::erase_if(_boxes, [](const Ref<LayoutBox>& box) { return !box || !box->IsLive(); });
    std::vector<Entry> entries;
    for (const Ref<LayoutBox>& box : _boxes) {
        if (box->Owner().IsActiveInHierarchy()) entries.push_back({box.Get(), DepthOf(box->Owner())});
    }
    std::stable_sort(entries.begin(), entries.end(), [](Entry a, Entry b) { return a.Depth < b.Depth; });
    return entries;
}

void LayoutPass::CollectItems(LayoutBox& box) {
    if (!box._layout) return;
    std::vector<LayoutBox*>& items = box._layout->_items;
    items.clear();
    if (!box._layout->PlacesChildren()) return;
    for (Node& child : box.Owner().Children()) {
        if (!child.IsActive() || !child.IsLive()) continue;
        LayoutBox* item = child.Get<LayoutBox>();
        if (!item) {
            // Such a child would count as floating, so it needs no box here.
            if (child.AnchorMin() != align::Center || child.AnchorMax() != align::Center) continue;
            item = &child.Add<LayoutBox>();
            // The new box is not among this pass's entries, so it is prepared here, before its
            // parent measures it.
            item->Prepare();
        }
        if (!item->IsFloating()) items.push_back(item);
    }
}

bool LayoutPass::IsPlacedByParent(const LayoutBox& box) {
    const Node* parent = box.Owner().Parent();
    const Layout* layout = parent && !box.IsFloating() ? parent->Get<Layout>() : nullptr;
    return layout && layout->IsEnabled() && layout->PlacesChildren();
}

}  // namespace tavik
