#pragma once

namespace tavik {

class Button;
class Image;
class Label;
class Node;
class OtherUserProfile;
class OtherUserRatingPopup;

struct OwnProfileView {
    /// The part that shows while the profile is closed.
    Node& Strip;
    Button& Close;
    /// The row of the chips, with room for the refill button.
    Node& Balance;
    Image& ChipIcon;
    Label& Chips;
    Button& Store;
    Button& HallOfFame;
};

/// Fills a panel as large as the screen: the whole profile, with the strip at its right edge.
OwnProfileView BuildOwnProfile(Node& panel);

/// Fills a panel, which loads when it is sent "OnOpened". Returns the back button.
Button& BuildHallOfFame(Node& parent);

/// The main menu's popups: a player's profile, boosters, settings and deleting the account. Each is built when it is
/// first shown.
void BuildProfilePopups(Node& canvas);

// The two forms of the popup `UserProfile`. A scene has one of them; the first brings the gift popups with it.
OtherUserProfile& BuildUserProfilePopup(Node& canvas);
OtherUserRatingPopup& BuildUserRatingPopup(Node& canvas);

void BuildBoostersPopup(Node& canvas);
void BuildSettingsPopup(Node& canvas);
void BuildGiftsSettingsPopup(Node& canvas);

/// The switches of sound, the hand and the chat. They grow in a column.
Node& BuildGameSettings(Node& parent);

}  // namespace tavik
