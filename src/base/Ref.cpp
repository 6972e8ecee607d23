/*
 * Reports an empty `Ref` being followed as a fatal error, away from the template header.
 */
#include "base/Ref.h"

#include "base/Log.h"

namespace tavik::detail {

void FailEmptyRef() {
    log::Fatal("an empty Ref was followed");
}

}  // namespace tavik::detail
