#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "records/AuthParams.h"

namespace tavik {

struct SocialNetworks;

/// Receives the identity that the player signs in with, or nothing.
using SandboxAnswer = Callback<const std::optional<std::string>&>;
/// Stands where a network would show its login.
using SandboxLogin = std::function<void(AuthType platform, SandboxAnswer answer)>;

/// The desktop has none of the networks' SDKs. These behave like them, with `login` in the place of their own screens.
std::unique_ptr<SocialNetworks> MakeSandboxNetworks(SandboxLogin login);

/// With the development server, a dialog in which the player accepts or cancels a pretended login; with any other, a
/// notice that the network is not available.
void ShowSandboxLogin(AuthType platform, SandboxAnswer answer);

}  // namespace tavik
