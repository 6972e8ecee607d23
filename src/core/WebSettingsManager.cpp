/*
 * Fetches the remote flags and, on a good answer, swaps in the whole set, tells the listeners and
 * checks whether the server is available. A failed fetch is only logged and leaves the flags as
 * they were.
 */
#include "core/WebSettingsManager.h"

#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/scenes/TScenesManager.h"
#include "platform/net/HttpTransport.h"

namespace tavik {
namespace {

constexpr int kTooManyRequests = 429;

}  // namespace

void WebSettingsManager::Init() {
    const std::string& url = Managers::Settings().RemoteConfigUrl;
    if (url.empty()) return log::Error("RemoteConfig is not available: the settings name no address");
    log::Info("RemoteConfig configured and ready!");
    log::Info("Fetching data...");
    App().Get<HttpTransport>().Send({.Url = url, .Headers = {{"Cache-Control", "no-cache"}}},
                                    {*this, &WebSettingsManager::OnFetched});
}

void WebSettingsManager::OnFetched(const HttpResponse& response) {
    // Both tests are needed: an error answer may carry valid JSON, and a successful one may carry
    // something other than an object.
    if (Json flags = Json::Parse(response.Body); response.IsOk() && flags.IsObject()) {
        log::Info("Fetch completed successfully!");
        return Activate(std::move(flags));
    }
    log::Info("{}", response.State == HttpRequestState::Aborted ? "Fetch canceled." : "Fetch encountered an error.");
    log::Info("{}", response.Status == kTooManyRequests ? "Fetch throttled until the next start"
                                                        : "Fetch failed for unknown reason");
}

void WebSettingsManager::Activate(Json flags) {
    _flags = std::move(flags);
    log::Info("Remote data loaded and ready (last fetch time {0}).",
              ParseHelper::EncodeDateTime(App().Time().UtcNow()));
    // Raised after the flags are stored, so listeners that query this manager see the new values,
    // and before a possible change of scene.
    RemoteConfigReceived.Raise();
    if (!IsServerAvailable()) Managers::Scenes().LoadScene(scenes::kServerUnavailable);
}

}  // namespace tavik
