#pragma once

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/ManagerArgs.h"

namespace tavik {

struct QualityManagerArgs : ManagerArgs {
    int QualityIndex = 0;
};

/// Sets the device up, and keeps the graphics at their best whatever level is asked for.
class QualityManager : public Component {
public:
    static constexpr int kTopQuality = 2;
    static constexpr int kTargetFrameRate = 60;

    Event<int> QualityChanged;

    void Init(const QualityManagerArgs& args);
    void SetQuality(int level);
    int GetQuality() const { return kTopQuality; }
    void RiseQualityChangedEvent() { QualityChanged.Raise(kTopQuality); }
};

}  // namespace tavik
