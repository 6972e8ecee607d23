#pragma once

#include <queue>

#include "accounts/session/KeychainHelper.h"
#include "accounts/signin/guest/GuestForm.h"
#include "records/AuthParams.h"

namespace tavik {

class Label;
struct HttpResponseResult;

/// The guest buttons of the sign-in scene.
class HandleGuestIOS : public GuestForm {
public:
    Ref<Node> Block;
    /// Forgets every guest profile before each attempt.
    bool DeleteAllKeys = false;
    /// Shows the step that has been reached. May be empty.
    Ref<Label> DebugLabel;

    /// Tries each guest account that the device remembers, and makes a new one only when the server knows none of them.
    void Check();
    /// Makes a new account from the form.
    void AuthNew();
    void DelAllKeys() { KeychainHelper::DelAllKeys(); }

private:
    void CheckNextProfile();
    void OnFailedAuthorization(const HttpResponseResult& result);
    void AuthNew2();
    void SignUp(std::string name, std::optional<Bytes> avatar);
    void ShowStep(std::string_view step) const;

    std::queue<KeychainProfile> _profiles;
};

}  // namespace tavik
