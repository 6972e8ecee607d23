#pragma once

#include "core/ui/pictures/LeaguePortrait.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"
#include "records/UserRating.h"

namespace tavik {

class Label;
struct UserItem;

/// One seat of a waiting screen: a player, or an empty place.
class WaitingItem : public Component {
public:
    Ref<Node> FullState, EmptyState;
    LeaguePortrait Portrait;
    Ref<Label> ScreenName;
    Ref<Image> Flag;
    Ref<Label> Points;
    // Each of the rest may be empty.
    Ref<Label> Chips, Wins;
    Ref<Node> MainPlayerBorder;
    Ref<Node> AdminIconGO;
    Ref<Node> KickButton;
    Ref<Node> ReadyBage;

    const tavik::UserRating& UserRating() const { return _userRating; }

    /// In a rating room.
    void SetFullState(const tavik::UserRating& profile);
    /// In a custom room.
    void SetFullState(const UserItem& player, bool viewerOwnsRoom, bool playerOwnsRoom);
    void SetEmptyState();
    void SetInitState();
    void SetReady(bool ready);
    void Kick() const;
    void HideKickButton() const;

    /// The share of first places: "38%".
    static std::string WinsText(int place1, int place2, int place3, int place4);

private:
    template <class Player>
    void Show(const Player& player, const std::string& name, const std::string& picture, int chips);

    tavik::UserRating _userRating;
    std::string _userId;
    Sequence _sequence;
};

}  // namespace tavik
