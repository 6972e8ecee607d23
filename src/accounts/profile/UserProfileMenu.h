#pragma once

#include "base/Color.h"
#include "engine/Component.h"
#include "records/UserRating.h"

namespace tavik {

class AchievementsAnimation;
class Graphic;
class OtherUserProfileView;
class SessionStamp;
class SpriteNormalizer;
struct HttpResponse;

/// The player's own profile in the main menu. It shows what is stored at once, and keeps that fresh from the server.
class UserProfileMenu : public Component {
public:
    Ref<SpriteNormalizer> Avatar;
    Ref<Graphic> OnlineIndicator;
    Color RedDot, GreenDot;
    Ref<OtherUserProfileView> UserProfileView;
    Ref<tavik::AchievementsAnimation> AchievementsAnimation;
    /// The page of all received gifts.
    Ref<Node> UserVirtualGiftsContainer;

    /// Null outside the main menu.
    static UserProfileMenu* Instance();
    /// `UpdateProfile`, if the widget exists.
    static void Refresh();

    /// Shows the stored profile and asks for a fresh one, again and again until it comes.
    void UpdateProfile();
    void UpdateProfileFromCache();
    void UserHideUserVirtualGifts();
    void SetRating(const UserRating& rating, bool updateAvatar);

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Subscribe();
    void ShowConnection(bool isOpen);
    void OnProductPurchased(bool success, int code, const std::string& productId);
    void OnRating(const SessionStamp& session, const UserRating* rating);
    void DownloadAvatar(const std::string& address);
    void OnAvatar(const SessionStamp& session, const HttpResponse& response);
    void AwaitCatalogue();

    Task _retry;
    bool _isAvatarBusy = false;
};

/// The confirmation that deletes the account and signs out.
class DeleteProfilePopup : public Component {
public:
    void DeleteProfile();
};

}  // namespace tavik
