/*
 * Passes debug lines to the log and keeps game messages in memory as blocks of text, each only
 * while its switch is on, with a running byte count that bounds the memory.
 */
#include "engine/DebugLog.h"

#include "base/Log.h"
#include "engine/Application.h"

namespace tavik {
namespace {

constexpr std::size_t kMostBytes = 1 << 20;

}  // namespace

DebugLog& DebugLog::Instance() {
    return App().State<DebugLog>();
}

void DebugLog::Log(std::string_view text) const {
    if (IsLogEnabled) log::Write(log::Level::Info, text);
}

void DebugLog::LogError(std::string_view text) const {
    if (IsLogEnabled) log::Write(log::Level::Error, text);
}

void DebugLog::AddGameMessage(std::string_view message, std::string_view type) {
    if (!IsWritelogEnabled) return;
    const std::string time = FormatDateTime(App().Time().LocalNow(), "yyyy-MM-dd--HH-mm-ss");
    _bytes += _entries.emplace_back(fmt::format("time: {0}\ntype: {1}\nmessage: {2}\n\n", time, type, message)).size();
    // Drops whole entries from the front until at most 1,048,576 bytes are left; a single entry
    // larger than that goes too.
    for (; _bytes > kMostBytes; _entries.pop_front()) _bytes -= _entries.front().size();
}

std::string DebugLog::GameLog() const {
    return fmt::format("{}", fmt::join(_entries, ""));
}

}  // namespace tavik
