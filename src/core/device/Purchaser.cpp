/*
 * Passes two values on once their asynchronous answers arrive: the advertising identifier goes
 * from the device to the server, the games count from the server to the analytics.
 */
#include "core/device/Purchaser.h"

#include "core/Managers.h"
#include "core/device/AnalyticsManager.h"
#include "net/HttpWrapper.h"
#include "platform/device/Device.h"
#include "records/Goods.h"

namespace tavik::Purchaser {

void SendAdsId() {
    const auto onAnswer = [](const AdvertisingId& answer) {
        if (answer.TrackingEnabled && !IsBlank(answer.Id)) Managers::Http().UpdateAndroidAdid(answer.Id, {});
    };
    App().Get<Device>().RequestAdvertisingId({Managers::Http(), onAnswer});
}

void SendGamesCount() {
    const auto onReply = [](const HttpResponseResult& /*result*/, const GamesCount* games) {
        // Without a record in the reply nothing is reported.
        if (games) Managers::Analytics().SendGamesCount(games->Count);
    };
    Managers::Http().GetGamesCount({Managers::Analytics(), onReply});
}

}  // namespace tavik::Purchaser
