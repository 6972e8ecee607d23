#pragma once

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Label;

/// The length of the deal and, once everyone has bid, how far the sum of the bids lies from it.
class DistributionPanel : public Component {
public:
    static constexpr int kNoBids = -1;

    Ref<Node> Container;
    Ref<Label> DistributionLengthLabel;
    Ref<Label> DistributionLengthValue;
    Ref<Label> DifferenceLabel;
    Ref<Label> DifferenceValue;

    void SetDistributionLenght(int distributionLength, int ordered);
    void SetDefaultState();

private:
    Sequence _sequence;
};

DistributionPanel& BuildDistributionPanel(Node& parent);

}  // namespace tavik
