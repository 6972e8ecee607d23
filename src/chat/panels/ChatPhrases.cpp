/*
 * Sends the phrase selected in the list to the receiver chosen beside it, then closes the panel.
 * Init fills in the receivers before asking for the catalogue, and the phrase list is set up only
 * once that has arrived.
 */
#include "chat/panels/ChatPhrases.h"

#include "chat/panels/ChatAnimations.h"
#include "chat/pickers/ChatDestinations.h"
#include "chat/pickers/ChatPhrasesList.h"
#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/controls/ButtonCooldown.h"

namespace tavik {

void ChatPhrases::Init(int currentPlayerPosition, const std::vector<UserItem>& userList) {
    if (!IsFirstInit()) return;
    UpdateUserList(currentPlayerPosition, userList);
    TryGetProducts();
}

void ChatPhrases::UpdateUserList(int currentPlayerPosition, const std::vector<UserItem>& userList) {
    // The last argument keeps the chosen receiver while the panel is open, minimised or not.
    Destinations->Init(currentPlayerPosition, userList, true, ChatType::Phrases, ChatAnim->IsOpen());
    UpdateOpenButton();
}

void ChatPhrases::Show(std::string_view userId) {
    if (_initiated) Destinations->SetReceiverById(userId);
    Show();
}

void ChatPhrases::Minimize() {
    ChatAnim->Minimize();
}

void ChatPhrases::SendChatMessageClick() {
    const ProductDescription* phrase = PhrasesList->GetCurrentProductDescription();
    // With no phrase selected nothing is sent, the cooldown does not start and the panel stays
    // open.
    if (!phrase) return;
    _goods.AddRecent(*phrase);
    ButtonCooldown->Run();
    LiveTable::Instance()->SendChatMessage(*phrase, Destinations->GetReceiverPosition());
    Hide();
}

/// While the player's balloon shows what their Tavik card demands, it has no room for a phrase.
bool ChatPhrases::IsAllowed() const {
    // The answer reaches the button only when UpdateOpenButton runs, and a panel that is already
    // open is not closed by it.
    return !LiveTable::Instance()->IsTavikOptionSuitOrderedForMainPlayer() &&
           Managers::Preferences().UserRating().IsGameChatAllowed();
}

void ChatPhrases::OnProductsLoaded() {
    PhrasesList->Init();
}

void ChatPhrases::TabChanged(const ChatTag* tag) {
    tag ? PhrasesList->UpdatePhrases(*tag) : PhrasesList->UpdateLastPhrases();
}

}  // namespace tavik
