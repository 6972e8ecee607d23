/*
 * Each click disables the button and schedules its release after `Duration`; enabling the
 * component releases it at once.
 */
#include "core/ui/controls/ButtonLocker.h"

#include "engine/Node.h"
#include "engine/widgets/Button.h"

namespace tavik {

void ButtonLocker::Awake() {
    if (!Button) Button = Owner().Get<tavik::Button>();
    Button->OnClick(*this, &ButtonLocker::Lock);
}

void ButtonLocker::Lock() {
    // A release still pending from an earlier click would end this lock too soon.
    CancelInvoke();
    Button->SetInteractable(false);
    Invoke(&ButtonLocker::Release, Duration);
}

void ButtonLocker::Release() {
    CancelInvoke();
    Button->SetInteractable(true);
}

}  // namespace tavik
