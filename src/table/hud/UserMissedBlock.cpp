/*
 * Opens and closes the overlay by setting two Animator flags, with SetOpened also switching the
 * cover that keeps the pointer off the table.
 */
#include "table/hud/UserMissedBlock.h"

#include "core/Managers.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Node.h"
#include "engine/motion/Animator.h"
#include "net/WsWrapper.h"

namespace tavik {

void UserMissedBlock::SetOpened(bool opened) {
    GamePlayBlock->SetActive(opened);
    opened ? Show() : Hide();
}

void UserMissedBlock::Show() {
    Showing.Raise();
    Popups().HideImmediatelyAllPopups();
    Animator->SetBool(kHideImmediately, false);
    Animator->SetBool(kIsOpen, true);
}

void UserMissedBlock::Hide() {
    Animator->SetBool(kIsOpen, false);
}

void UserMissedBlock::HideImmediately() {
    // The flag stays set after this call; Show clears it before it sets the open flag, or the
    // overlay would be sent back to Closed.
    Animator->SetBool(kHideImmediately, true);
    SetOpened(false);
}

void ConnectionIcon::OnEnable() {
    const bool online = Managers::WS().IsConnectionOpen();
    OnlineLabel->SetActive(online);
    OfflineLabel->SetActive(!online);
}

}  // namespace tavik
