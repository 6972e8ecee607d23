#include "engine/FrameSteps.h"

#include <algorithm>

#include "engine/Application.h"
#include "platform/net/HttpTransport.h"

namespace tavik {

int FrameSteps::TakeUntil(Application& app, Steady::time_point began, Steady::time_point paintBy) const {
    using Span = std::chrono::duration<double>;
    const HttpTransport* http = app.Find<HttpTransport>();
    Span longestStep{};  // of those taken here, so that the next is not begun when it would hold back the painting
    int steps = 0;
    for (; steps < kMostSteps && !app.IsQuitting(); ++steps) {
        const Steady::time_point now = Steady::now();
        const double left = Span(paintBy - now - longestStep).count();
        const double due = app.SecondsUntilTimer();
        const bool awaited = http && http->AwaitsRecent(Span(now - began).count());
        if (left <= 0 || (due > left && !awaited)) break;
        // A wait that ends with nothing come and nothing due has reached the painting.
        if (!Wait(std::min(due, left)) && due > left) break;
        const Steady::time_point stepping = Steady::now();
        Step();
        longestStep = std::max<Span>(longestStep, Steady::now() - stepping);
    }
    return steps;
}

}  // namespace tavik
