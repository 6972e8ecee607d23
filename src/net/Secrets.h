#pragma once

#include <string>

#include "base/Json.h"

namespace tavik {

/// A copy fit for a log: the values of tokens, passwords, pass codes and e-mail addresses are masked at any depth.
Json WithoutSecrets(const Json& node);

/// The same for a text that may be JSON; one without secrets comes back as it is.
std::string TextWithoutSecrets(const std::string& text);

}  // namespace tavik
