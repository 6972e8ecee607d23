/*
 * Keeps the screen awake from the start and answers a quality request, whatever its level, by
 * announcing the top level and then storing it.
 */
#include "core/device/QualityManager.h"

#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/device/Device.h"

namespace tavik {

void QualityManager::Init(const QualityManagerArgs& args) {
    App().Get<Device>().KeepScreenAwake();
    SetQuality(args.QualityIndex);
}

void QualityManager::SetQuality(int /*level*/) {
    RiseQualityChangedEvent();
    Managers::Preferences().SetQualityIndex(kTopQuality);
}

}  // namespace tavik
