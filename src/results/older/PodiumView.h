#pragma once

#include "results/podium/PodiumBase.h"

namespace tavik {

class ClipPlayer;
class ScrollView;
class UserAchievementView;

/// Shows "Victory" or "Game over" as a picture, in the player's language.
void SetResultPicture(Image& image, int place);

/// The podium that came before `PodiumTotal`. Beside the pedestals it itemises the player's reward and shows a ladder
/// of the division; games without a rating get a plain list. Named clips move it.
class PodiumView : public PodiumBase {
public:
    static constexpr const char* kShowClip = "podium show";
    static constexpr const char* kShowPromoClip = "podium show promo win";
    static constexpr const char* kShowRoomsClip = "podium show rooms";
    static constexpr const char* kShowScoreClip = "podium show score list";
    static constexpr const char* kHideScoreClip = "podium hide score list";
    static constexpr float kLadderHeight = 196;

    Ref<ClipPlayer> Animation;
    Ref<Image> ResultImage;
    /// May be empty.
    Ref<Label> DebugPodiumView;

    // The player's reward, or the reason why there is none to itemise.
    Ref<Node> DetalizationUsual, DetalizationPromo, DetalizationJumpUpDivision, DetalizationJumpUpLeague;
    Ref<Node> DetalizationDeflation, DetalizationPromoLoose;
    Ref<Label> PointsWinnerLabel, PointsWinnerValue, PointsBonusValue, PointsBoosterValue, PointsTotalValue;
    Ref<Label> ChipsTotalValue;

    Ref<Node> AchivmentsRoot, AchivmentsRoomRoot;
    Ref<tavik::UserAchievementView> UserAchievementView;

    Ref<Image> LeagueMark;
    Ref<Label> LeagueLabel;
    Ref<Node> LadderRoot;
    Ref<ScrollView> LadderScroll;

    // The plain list.
    Ref<Node> MedalsRoom;
    ByPlace<Image> RoomMedals;
    ByPlace<Label> RoomNames, RoomChipsChanges, SingleplayerNames;
    ByPlace<Node> RoomChipsIcons;

    void SetInfo(int ownSeat, const GameCommandDTO& record);

    void Show();
    /// After a promotion panel.
    void ShowPromo();
    void ShowRooms();
    void ShowSingleplayer() { ShowRooms(); }
    void PlayShowScore();
    void PlayHideScore();

    void ShowAds();
    /// Builds the ladder, once, and scrolls to the player.
    void RequestLadder();

    static std::string ValueToString(int value);
    Color ValueColor(int value) const override;

private:
    void SetRating(const FinalRecord& game);
    void SetDetails(const FinalRecord& game);
    void SetRoom(const FinalRecord& game);
    void SetSingleplayer(const FinalRecord& game);
    void SetAchievements(const FinalRecord& game, Node& root);
    void ShowWithLadder(const char* clip);
    Routine FocusOwnRow();

    bool _ladderInitiated = false;
    int _count = 0;
    int _position = 0;
};

PodiumView& BuildOlderPodium(Node& canvas);

}  // namespace tavik
