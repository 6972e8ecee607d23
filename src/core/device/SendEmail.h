#pragma once

#include "engine/Component.h"

namespace tavik {

class SendEmail : public Component {
public:
    /// Opens a new mail to the support address.
    void SendRecoverEmail() const;
};

}  // namespace tavik
