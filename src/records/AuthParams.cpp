/*
 * Gives each sign-in type its name, listed in the order the enum declares them.
 */
#include "records/AuthParams.h"

#include "base/EnumNames.h"

namespace tavik {

std::string_view NameOf(AuthType type) {
    return NameIn(
        {"none", "ep", "legacy_ep", "ios_sub", "gpg", "fb", "vk", "ok", "gc", "webgl_vk", "webgl_ok", "apple"}, type);
}

}  // namespace tavik
