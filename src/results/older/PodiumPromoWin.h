#pragma once

#include "base/Event.h"
#include "engine/Component.h"

namespace tavik {

class ClipPlayer;
class GameCommandDTO;
class Image;
class Label;
class PodiumView;
class PromoSeriesView;
struct PromoParams;
struct UserItem;

/// The panels that lead to the older podium: one that names the place while the results load, and three for a
/// promotion series that has started, was won or was lost. The events of their clips open whatever comes next.
class PodiumPromoWin : public Component {
public:
    static constexpr const char* ShowClip = "show";
    static constexpr const char* ShowImmediatelyClip = "show immediately";
    static constexpr const char* HideClip = "hide";
    static constexpr const char* HideToPromoStartClip = "hide to promo start";
    static constexpr const char* HideToPromoWinClip = "hide to promo win";
    static constexpr const char* HideToPromoLoseClip = "hide to promo lose";

    /// It is about to cover the table, whose overlays should close.
    Event<> Opening;

    Ref<ClipPlayer> Animation;
    Ref<PodiumView> Podium;
    /// Only the loading panel has these.
    Ref<PodiumPromoWin> PromoStart, PromoWin, PromoLose;
    Ref<Image> VictoryImage;
    Ref<Label> Congratulations;
    /// Of a series that starts: the five games for a league, or the three for a division.
    Ref<Node> PromoViewLeague, PromoViewDivision;
    // Of one that is won.
    Ref<Image> LeagueMark;
    Ref<Label> LeagueName, DivisionLabel;
    /// Of one that is lost.
    Ref<PromoSeriesView> PromoView;
    bool Showed = false;

    void SetInfoLoading(int place);
    void SetInfoStart(int ownSeat, const GameCommandDTO& record);
    void SetInfoWin(int ownSeat, const GameCommandDTO& record);
    void SetInfoLose(const UserItem& player, PromoParams series);

    // Only the first of these two calls counts.
    void Show();
    void ShowImmediately();

    void Continue() { PlayClip(HideClip); }
    void HideLoadingToPromoStart() { PlayClip(HideToPromoStartClip); }
    void HideLoadingToPromoWin() { PlayClip(HideToPromoWinClip); }
    void HideLoadingToPromoLose() { PlayClip(HideToPromoLoseClip); }

    // For the clips' events.
    void ShowPodium();
    void ShowPromoStartImmediately() { PromoStart->ShowImmediately(); }
    void ShowPromoWinImmediately() { PromoWin->ShowImmediately(); }
    void ShowPromoLoseImmediately() { PromoLose->ShowImmediately(); }

private:
    void PlayClip(const char* clip);
};

/// The loading panel with its three promotion panels.
PodiumPromoWin& BuildOlderPanels(Node& canvas, PodiumView& podium);

}  // namespace tavik
