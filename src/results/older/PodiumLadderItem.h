#pragma once

#include "engine/Component.h"

namespace tavik {

class Graphic;
class Image;
class Label;
class UserRating;

/// One row of the older podium's ladder: a player near the own one in the division.
class PodiumLadderItem : public Component {
public:
    static constexpr float kHeight = 51.5f;

    Ref<Graphic> Background;
    Ref<Label> DivisionPlace, PlaceChange, ScreenName, Points;
    Ref<Image> PlaceChangeArrow, Country;

    /// The own row also shows how far the player has moved from `oldPlace`, if it is still the same division.
    void Set(bool isOwn, const UserRating& player, int oldPlace, int oldDivision);
};

PodiumLadderItem& BuildLadderItem(Node& parent);

}  // namespace tavik
