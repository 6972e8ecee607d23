/*
 * Sends a smile as soon as it is tapped, with no receiver to choose. Pick starts the cooldown,
 * notes the smile as recent and sends it; the grid that called it then closes the panel.
 */
#include "chat/panels/ChatSmiles.h"

#include "chat/pickers/ChatDestinations.h"
#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/controls/ButtonCooldown.h"

namespace tavik {

void ChatSmiles::Init() {
    if (!IsFirstInit()) return;
    UpdateOpenButton();
    TryGetProducts();
}

bool ChatSmiles::IsAllowed() const {
    return Managers::Preferences().UserRating().IsGameChatAllowed();
}

void ChatSmiles::Pick(const ProductDescription& smile) {
    ButtonCooldown->Run();
    _goods.AddRecent(smile);
    LiveTable::Instance()->SendChatMessage(smile, kWholeTable);
}

}  // namespace tavik
