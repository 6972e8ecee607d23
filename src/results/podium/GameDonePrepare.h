#pragma once

#include "base/Event.h"
#include "engine/Component.h"

namespace tavik {

class FinalRecord;
class GameCommandDTO;
class GameDonePrepareAnimations;
class Image;
class Label;
class PodiumTotal;
class PromoSeriesView;

/// A band across the table that tells how an online game ended. One is the interstitial, which leads on to the podium
/// or to one of three others: a promotion series has started, was won, or was lost. Each is shown at most once.
class GameDonePrepare : public Component {
public:
    /// It is about to cover the table, whose overlays should close.
    Event<> Opening;

    Ref<PodiumTotal> Podium;
    /// Only the interstitial has these.
    Ref<GameDonePrepare> GameDonePromoStart, GameDonePromoWin, GameDonePromoLose;
    Ref<Label> ResultTitle, Congratulations;
    /// Of a series that starts or is lost.
    Ref<tavik::PromoSeriesView> PromoSeriesView;
    // Of a promotion that is won.
    Ref<Image> LeagueMark;
    Ref<Label> LeagueName, DivisionName;
    Ref<GameDonePrepareAnimations> Animations;
    bool Showed = false;

    void SetGameDonePrepare(const GameCommandDTO& record);
    void SetGameDonePromoStart(const GameCommandDTO& record);
    void SetGameDonePromoWin(const GameCommandDTO& record);
    void SetGameDonePromoLose(const GameCommandDTO& record);

    void ShowPrepare();
    void ShowImmediately();

    // Each waits for the entrance to end.
    void ToPodium();
    void ToPromoStart();
    void ToPromoWin();
    void ToPromoLose();

    /// On the interstitial, shown or not: fills and opens whatever follows a rating game. The podium is filled already.
    void LeadOn(const GameCommandDTO& record);

private:
    void SetTitle(const FinalRecord& game);
    /// False if it has been shown before.
    bool MarkShown(std::string_view how);
    void Note(std::string_view action) const;
};

/// The interstitial with its three promotion panels. `parent` lies under the podium.
GameDonePrepare& BuildInterstitial(Node& parent, PodiumTotal& podium);

}  // namespace tavik
