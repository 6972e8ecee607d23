#pragma once

#include "base/Crypto.h"

/// The digest that a guest's requests are signed with; the server must use the same.
namespace tavik::SimpleSHA {

inline Bytes GetSha256(std::string_view text) {
    return Sha256(text);
}

}  // namespace tavik::SimpleSHA
