#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "engine/Component.h"
#include "records/UserRating.h"

namespace tavik {

class Label;
class ProfilePanel;
class SpriteNormalizer;

/// A player's picture at full size.
class UserPhotoViewer : public Component {
public:
    Ref<Node> Content;
    Ref<SpriteNormalizer> Avatar;
    Ref<Label> Nickname;

    void Show(const UserRating& rating);
    void Hide();
};

/// Asks whether to report a player's picture, and reports it.
class EmailReporter : public Component {
public:
    Ref<Node> Content;

    void Show(std::string uid, const UserRating& rating);
    void Report();
    void Hide();

private:
    std::string _abuserUid;
    UserRating _abuserRating;
};

/// What both forms of the player popup do: fetch one player's profile, and offer the photo and the report.
class ViewedProfile {
public:
    /// Either may be empty.
    Ref<UserPhotoViewer> PhotoViewer;
    Ref<tavik::EmailReporter> EmailReporter;

    // These do nothing until the profile has arrived.
    void ShowUserPhoto() const;
    void ShowReporter() const;

protected:
    /// Shows the placeholder in the panel, and then the profile. The reply to an earlier call is dropped.
    void View(std::string uid, ProfilePanel& panel, Callback<> arrived);

    std::string _uid;
    std::optional<UserRating> _rating;

private:
    std::optional<Object> _request;
};

}  // namespace tavik
