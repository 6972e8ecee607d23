/*
 * Adds three account popups to the main menu's canvas, then a child node of its own for the
 * component that checks the session.
 */
#include "accounts/signin/MenuPopups.h"

#include "accounts/session/SessionChecker.h"
#include "accounts/signin/guest/IosSubSettings.h"
#include "accounts/signin/legacy/AccountTransfer.h"
#include "accounts/startup/PopupUpdateClient.h"
#include "engine/Node.h"

namespace tavik {

void BuildAccountServices(Node& canvas) {
    BuildGuestWelcomePopup(canvas);
    BuildChangeCurrencyPopup(canvas);
    BuildUpdateClientPopup(canvas);
    canvas.AddChild("SessionChecker").Add<SessionChecker>();
}

}  // namespace tavik
