#pragma once

#include "accounts/profile/ViewedProfile.h"
#include "core/ui/popups/Popup.h"

namespace tavik {

class OtherUserProfileView;
class UserProfileView;

/// The content of the player popup, from which a phrase or a gift can be sent to that player.
class OtherUserProfile : public Component, public ViewedProfile {
public:
    /// Either button may be empty.
    Ref<Node> GamePhrases, VirtualGifts;
    Ref<OtherUserProfileView> UserProfileView;
    /// Open the table's panels for a user id. Empty outside the game scene.
    Callback<const std::string&> ChatPhrases, ChatGifts;

    void Show(PopupInfo info);
    void UpdatePopup();
    void ShowSettings() const;
    void ShowGamePhrases() const;
    void PickVirtualGift() const;

private:
    void UpdateChatButtons();
};

/// The older form of the player popup, with photo and report only.
class OtherUserRatingPopup : public Popup, public ViewedProfile {
public:
    Ref<tavik::UserProfileView> UserProfileView;

    using Popup::Popup;

    /// Only for a player who has a picture.
    void ShowUserPhoto() const;

protected:
    void Init(PopupInfo info) override;
};

}  // namespace tavik
