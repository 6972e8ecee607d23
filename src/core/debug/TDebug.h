#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/DebugLog.h"
#include "engine/ManagerArgs.h"

namespace tavik {

struct TDebugManagerArgs : ManagerArgs {
    bool IsLogEnabled = false;
    bool IsWritelogEnabled = false;
};

/// The debug log and the connection log, switched by the settings.
class TDebug : public Component {
public:
    void Init(const TDebugManagerArgs& args);
    /// Reads the log's switch from the settings, once, for errors that come before `Init`.
    static void Initialize();

    static void Log(std::string_view text) { DebugLog::Instance().Log(text); }
    static void LogError(std::string_view text);
    static void AddGameMessage(std::string_view message, std::string_view type) {
        DebugLog::Instance().AddGameMessage(message, type);
    }
    /// The connection log holds pass codes, so it stays in memory.
    static void SaveGameLog() {}

    static bool IsLogEnabled() { return DebugLog::Instance().IsLogEnabled; }
    static bool IsWritelogEnabled() { return DebugLog::Instance().IsWritelogEnabled; }
};

}  // namespace tavik
