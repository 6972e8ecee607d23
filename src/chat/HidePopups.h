#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"

namespace tavik {

class ChatGifts;
class ChatPanel;
class ChatPhrases;
class ChatSmiles;
class ChatUserGift;

/// Keeps at most one chat panel open, and gets the chat out of the way of whatever else needs the table.
class HidePopups : public Component {
public:
    /// Null outside the game scene.
    static HidePopups* Instance();

    Ref<tavik::ChatPhrases> ChatPhrases;
    Ref<tavik::ChatSmiles> ChatSmiles;
    Ref<tavik::ChatGifts> ChatGifts;
    Ref<tavik::ChatUserGift> ChatUserGift;
    // The table's other covers. The hiding ones act at once.
    Callback<> OpenMenu, HideMenu, HideScoreView, HideUserMissedBlock;

    void HideImmediatelyWithBlurForPodium();
    void HideImmediatelyWithBlurForUserMissed();
    void HideImmediatelyChats() { HideChatsBut(nullptr); }

    std::array<ChatPanel*, 3> Panels() const;
    /// A panel or the gift dialog is open and not minimised.
    bool IsCoveringTable() const;
    void MinimizeChats();
    /// The same for the panels that came up before `time`: the player who opens one later, in the middle of their own
    /// turn, knows whose turn it is and keeps it until the turn's last warning.
    void MinimizeChatsShownBefore(double time);
    void MaximizeChats();

    void ShowChatPhrases();
    void ShowSmiles();
    void ShowChatGifts();
    // With that player as the receiver.
    void ShowChatPhrases(std::string_view userId);
    void ShowChatGifts(std::string_view userId);
    void ShowMenu();

    void OnAdded() override;

private:
    void HideChatsBut(const ChatPanel* kept);
};

}  // namespace tavik
