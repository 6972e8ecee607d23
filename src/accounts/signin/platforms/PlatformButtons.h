#pragma once

#include "records/AuthParams.h"

namespace tavik {

class Button;
class Node;

inline constexpr AuthType kOfferedPlatforms[] = {AuthType::gpg, AuthType::apple, AuthType::fb, AuthType::vk,
                                                 AuthType::ok};

/// A button for one of `kOfferedPlatforms`, named after it ("fb"). It shows `block` while it works, and whoever hears
/// the sign-in service's answer lifts that.
Button& BuildSignInButton(Node& parent, AuthType platform, Node& block);
Button& BuildLinkButton(Node& parent, AuthType platform, Node& block);

}  // namespace tavik
