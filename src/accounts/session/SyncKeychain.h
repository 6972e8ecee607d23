#pragma once

#include "engine/Component.h"

namespace tavik {

struct HttpResponseResult;

/// Makes sure that the guest button can find again every account that has been signed in to on this device.
class SyncKeychain : public Component {
public:
    void Init() { Subscribe(); }
    void Subscribe();
    void UnSubscribe();
    void TrySync(const HttpResponseResult& result);

private:
    void Auth_PassedAuthorization(const HttpResponseResult& result);
};

}  // namespace tavik
