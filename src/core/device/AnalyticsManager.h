#pragma once

#include <string_view>

#include "engine/Component.h"

namespace tavik {

/// The points at which the game would report to an analytics service. None is connected, so nothing is sent.
class AnalyticsManager : public Component {
public:
    void Init();

    void SendAuthTry(std::string_view /*platform*/) {}
    void SendAuthSuccess(std::string_view /*platform*/) {}
    void SendLaunchEvent() {}
    void SendStartRankedGameEvent() {}
    void SendCreateTableEvent() {}
    void SendJoinTableEvent() {}
    void SendStartSingleplayerEvent() {}
    void SendHallOfFameOpenedEvent() {}
    void SendTopOpenedEvent() {}
    void SendBoostersOpenedEvent() {}
    void ProcessPurchase(std::string_view /*productId*/) {}
    void ProcessPurchase(std::string_view /*productId*/, float /*price*/, std::string_view /*currency*/) {}
    void SendPaymentsCount(int /*count*/) {}
    void SendGamesCount(int /*count*/) {}
};

/// Where a platform that wants it would ask for the player's consent to tracking.
class AppTrackingManager : public Component {
public:
    void Init() {}
};

}  // namespace tavik
