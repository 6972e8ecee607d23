#pragma once

#include <vector>

#include "base/Ref.h"

namespace tavik {

class LayoutBox;
class Node;

/// Sizes and arranges the application's active boxes, parents first, whenever the layout has been invalidated.
class LayoutPass : public Object {
public:
    LayoutPass();

    void Enter(LayoutBox& box) { _boxes.emplace_back(box); }
    void Run();

private:
    struct Entry {
        LayoutBox* Box;
        int Depth;
    };
    std::vector<Entry> ActiveBoxes();
    static void CollectItems(LayoutBox& box);
    static bool IsPlacedByParent(const LayoutBox& box);

    std::vector<Ref<LayoutBox>> _boxes;
    bool _running = false;
};

}  // namespace tavik
