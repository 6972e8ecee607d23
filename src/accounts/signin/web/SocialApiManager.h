#pragma once

#include "engine/Application.h"
#include "engine/Component.h"
#include "platform/social/SocialApi.h"

namespace tavik {

/// Holds the bridge to the page around a web build, which provides its own `SocialApi` to the application.
class SocialApiManager : public Component {
public:
    void Init() { Api().Init(); }
    SocialApi& Api() const { return App().State<SocialApi>(); }
};

}  // namespace tavik
