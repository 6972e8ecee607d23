#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace tavik {

/// The switchable debug log, and the in-memory log of the websocket's traffic. `TDebug` sets its switches.
class DebugLog {
public:
    static DebugLog& Instance();

    bool IsLogEnabled = false;
    bool IsWritelogEnabled = false;

    void Log(std::string_view text) const;
    void LogError(std::string_view text) const;
    /// The oldest entries make way once the log is full.
    void AddGameMessage(std::string_view message, std::string_view type);
    std::string GameLog() const;

private:
    std::deque<std::string> _entries;
    std::size_t _bytes = 0;
};

}  // namespace tavik
