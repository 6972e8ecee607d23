#pragma once

#include "engine/Component.h"

namespace tavik {

class AuthStarter;

/// Holds the start until the player has accepted the server's current terms of use.
class LicenseTermsBlock : public Component {
public:
    Ref<tavik::AuthStarter> AuthStarter;
    /// The terms' panel.
    Ref<Node> Block;

    void Check();
    void Show();
    void Confirm();
    void ShowLicenseTerms();

private:
    int _ServerVersion = -1;
};

}  // namespace tavik
