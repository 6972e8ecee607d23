#pragma once

#include <functional>

#include "accounts/profile/ProfilePanel.h"
#include "engine/motion/Tween.h"

namespace tavik {

class AchivmentView;
class AchivmentDescription;

/// The older profile panel, with a gauge of the paid group and the earned achievements as plain icons.
class UserProfileView : public ProfilePanel {
public:
    Ref<Label> Division, CoinsMini;
    Ref<Image> CountryMini;
    /// The captions may all be empty.
    Ref<Label> PointsLabel, PlaceLabel, GamesTotalLabel, WinsTotalLabel, FirstPlaceLabel;

    Ref<Node> ProfileArrowContainer, ProfileArrow, PremumSector, VipSector;
    Ref<Label> ProfileGroup;

    std::function<AchivmentView&(Node& parent)> AchivmentPrefab;
    Ref<Node> AchivmentsProfileRoot, AchivmentsGratitudeRoot;
    Ref<tavik::AchivmentDescription> AchivmentDescription;

    void SetRating(const UserRating& rating, bool updateAvatar) override;

    void Start() override;

private:
    /// Leaves out what a narrow screen has no room for.
    void FitScreen();
    void UpdateProfileType(ProfileType group);
    void ShowAchievements(const UserRating& rating) const;

    Sequence _arrowSequence;
};

}  // namespace tavik
