#pragma once

#include <optional>

#include "base/Geometry.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"
#include "records/UserRating.h"

namespace tavik {

class Graphic;
class Image;
class Label;
class UserAchievementView;
struct Achievement;

/// A balloon that describes an achievement, over its icon.
class AchivmentDescription : public Component {
public:
    Ref<Image> ImgAchievment;
    Ref<Label> LblName;
    Ref<Label> LblDescription;
    Ref<Label> LblCount;
    Ref<Node> Panel;
    Ref<Graphic> Background;

    /// `position` is the icon's, in the world. Nothing opens for an achievement that the catalogue lacks.
    void Show(const UserAchievement& userAchievement, Vec3 position);
    void Show(const Achievement& achievement, const UserAchievement* userAchievement, Vec3 position);
    void Hide();

private:
    Sequence _sequence;
};

/// The icon of an earned achievement. A tap opens its balloon or its detail card.
class AchivmentView : public Component {
public:
    Ref<Image> Achivment;

    void Set(const UserAchievement& userAchievement, AchivmentDescription& description);
    void Set(const UserAchievement& userAchievement, UserAchievementView& view);
    void ShowDescription() const;

private:
    void Keep(const UserAchievement& userAchievement);

    std::optional<UserAchievement> _userAchievement;
    Ref<AchivmentDescription> _description;
    Ref<UserAchievementView> _view;
};

}  // namespace tavik
