#pragma once

#include "engine/Component.h"

namespace tavik {

/// Tells the player to update the game when the server turns this version away.
class PopupUpdateClient : public Component {
public:
    void OpenMarketPage();

    void Start() override;
};

PopupUpdateClient& BuildUpdateClientPopup(Node& canvas);

}  // namespace tavik
