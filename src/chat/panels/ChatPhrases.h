#pragma once

#include <vector>

#include "chat/panels/ChatPanel.h"
#include "rules/UserItem.h"

namespace tavik {

class ButtonCooldown;
class ChatDestinations;
class ChatPhrasesList;

/// Sends one of the catalogue's phrases to the whole table or to one seat.
class ChatPhrases : public ChatPanel {
public:
    Ref<tavik::ButtonCooldown> ButtonCooldown;
    Ref<ChatPhrasesList> PhrasesList;
    Ref<ChatDestinations> Destinations;

    ChatPhrases() : ChatPanel(ChatGoods::Phrases()) {}

    /// Acts only the first time.
    void Init(int currentPlayerPosition, const std::vector<UserItem>& userList);
    void UpdateUserList(int currentPlayerPosition, const std::vector<UserItem>& userList);

    using ChatPanel::Show;
    /// With that player as the receiver.
    void Show(std::string_view userId);
    /// Unlike the other panels, it leaves a restore that was asked for to happen.
    void Minimize() override;
    void SendChatMessageClick();

private:
    bool IsAllowed() const override;
    void OnProductsLoaded() override;
    void TabChanged(const ChatTag* tag) override;
};

}  // namespace tavik
