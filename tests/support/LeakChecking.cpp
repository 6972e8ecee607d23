// Linked into every test program under the sanitizers, so that the leak checker reports only real leaks.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

/// Fontconfig keeps its caches behind offsets instead of pointers, where the checker cannot see that they are in use.
/// The sound server's client library keeps one block for the life of the process, however often streams open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libpulse.so";
}

/// Libraries stay loaded: once the graphics driver is gone, what its own variables pointed to would look lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

namespace {

using namespace std::chrono_literals;

/// A thread that has shown nothing but waiting for this long is waiting for work that will not come.
constexpr auto kQuietFor = 20ms;
constexpr auto kLongestWait = 10s;

struct Census {
    int Others = 0;
    bool AnyBusy = false;
};

/// The other threads of this process, and whether any of them is running or waiting for the disk.
Census CountOtherThreads() {
    Census census;
    const std::string self = std::to_string(gettid());
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        if (task.path().filename() == self) continue;
        std::string stat;
        std::getline(std::ifstream(task.path() / "stat"), stat);
        const std::size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos || nameEnd + 2 >= stat.size()) continue;  // gone while being read
        const char state = stat[nameEnd + 2];
        if (state == 'Z' || state == 'X') continue;
        ++census.Others;
        census.AnyBusy = census.AnyBusy || state == 'R' || state == 'D';
    }
    return census;
}

/// Libraries start threads that nobody waits for: the font matcher sorts the fallback fonts of each new font on a
/// thread of its own. When the program ends, the leak checker stops every thread wherever it is, and one stopped in
/// the middle of its work can crash the checker, which then fails a test that passed. So the check waits until the
/// other threads have ended or sleep.
void LetOtherThreadsSettle() {
    const auto start = std::chrono::steady_clock::now();
    auto quietSince = start;
    for (auto now = start; now - start < kLongestWait; now = std::chrono::steady_clock::now()) {
        const Census census = CountOtherThreads();
        if (census.Others == 0) return;
        if (census.AnyBusy) quietSince = now;
        if (now - quietSince >= kQuietFor) return;
        std::this_thread::sleep_for(1ms);
    }
    std::fputs("Threads were still at work when the program ended; the leak check starts anyway\n", stderr);
}

/// Exit handlers run in the reverse order of their registration, and the leak checker registered its own first.
struct SettleBeforeTheLeakCheck {
    ~SettleBeforeTheLeakCheck() { LetOtherThreadsSettle(); }
} settleBeforeTheLeakCheck;

}  // namespace
