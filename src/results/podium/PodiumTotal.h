#pragma once

#include "base/Geometry.h"
#include "results/podium/PodiumBase.h"

namespace tavik {

class Graphic;
class PodiumTotalAnimations;
class ScoreListAnimations;

/// The last screen of a game: the players by place and, for a rating or a custom-room game, what it changed.
/// Filling it and showing it are independent.
class PodiumTotal : public PodiumBase {
public:
    Ref<PodiumTotalAnimations> Animations;
    Ref<tavik::ScoreListAnimations> ScoreListAnimations;
    Ref<Label> ResultLabel;
    Ref<Node> NewGameButton;

    // The bottom line.
    Ref<Node> BotInfoGroup, RatingGroup;
    Ref<Label> RatingTotalValue, ChipsTotalValue;
    Ref<Node> AchievementsIconsContainer, NoAchievementsIcon;
    std::vector<Ref<Image>> AchievementsIcons;

    // The player's way through the division. The old bar lies on the new one, which shows the difference.
    Ref<Node> ProgressContainer, ProgressRect, NewProgressRect, OldProgressRect;
    Ref<Graphic> OldProgressImage;
    Color ProgressPositiveColor, ProgressNegativeColor;
    Ref<Label> PositionText, RatingText;
    Ref<Image> ProgressLeague;
    /// Stands in for the bar during a series.
    Ref<Node> PromoSeriesContainer;
    Ref<tavik::PromoSeriesView> PromoSeriesView;

    void SetInfo(int ownSeat, const GameCommandDTO& record);

    void Show();
    void ShowRooms() { Show(); }
    void ShowSingleplayer() { Show(); }
    /// The shorter entrance that follows the interstitial.
    void ShowAfterLoading();
    void ShowScoreList();
    void HideScoreList();

    void ShowAdsBonus();
    void ApplyAdsBonus(const GameCommandDTO& bonus);

private:
    void SetRatingProgress(const UserRating& player);
    void SetRatingBotLine(const FinalRecord& game);
    void SetAchievements(const std::vector<UserAchievement>& earned);
    void SetUnrated(const FinalRecord& game, bool forChips);
    /// The size delta of a bar that reaches `rating` in the player's division.
    Vec2 BarOf(const UserRating& player, int rating) const;
};

PodiumTotal& BuildPodium(Node& canvas);

}  // namespace tavik
