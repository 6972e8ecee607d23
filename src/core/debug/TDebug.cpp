/*
 * Sets the switches of the shared DebugLog, from the manager's arguments or, when an error is
 * logged, from the settings.
 */
#include "core/debug/TDebug.h"

#include "core/GameSettings.h"
#include "core/Managers.h"

namespace tavik {
namespace {

struct DebugSwitches {
    bool initiated = false;
};

}  // namespace

void TDebug::Init(const TDebugManagerArgs& args) {
    DebugLog::Instance().IsLogEnabled = args.IsLogEnabled;
    DebugLog::Instance().IsWritelogEnabled = args.IsWritelogEnabled;
}

void TDebug::Initialize() {
    // The flag is kept in the application's state and is set at the first call, so later errors
    // skip the settings.
    if (std::exchange(App().State<DebugSwitches>().initiated, true)) return;
    DebugLog::Instance().IsLogEnabled = Managers::Settings().DebugLog;
}

void TDebug::LogError(std::string_view text) {
    Initialize();
    DebugLog::Instance().LogError(text);
}

}  // namespace tavik
