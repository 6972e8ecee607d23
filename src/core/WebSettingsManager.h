#pragma once

#include "base/Event.h"
#include "base/Json.h"
#include "engine/Component.h"

namespace tavik {

struct HttpResponse;

/// The remote flags: a JSON file that is fetched once, at start. Until it arrives, and if it never does, all are true.
class WebSettingsManager : public Component {
public:
    Event<> RemoteConfigReceived;

    void Init();

    bool IsServerAvailable() const { return _flags["is_server_available"].Bool(true); }
    bool IsAvatarScalingEnabled() const { return _flags["is_avatar_scaling_available"].Bool(true); }

private:
    void OnFetched(const HttpResponse& response);
    void Activate(Json flags);

    Json _flags;
};

}  // namespace tavik
