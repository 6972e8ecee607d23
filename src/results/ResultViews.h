#pragma once

#include "base/Callback.h"

namespace tavik {

class GameDonePrepare;
class Node;
class PodiumTotal;
class ScoreView;

/// The score sheet and the screens that end a game, as the table holds them.
struct ResultViews {
    ScoreView& ScoreListView;
    /// The copy that is photographed for the gallery. It is never on screen.
    ScoreView& ScoreListViewShare;
    /// The slides that explain the sheet. Inactive until a tutorial starts.
    Node& ScoreListTutorial;
    PodiumTotal& Podium;
    GameDonePrepare& Interstitial;

    /// `closeOverlays` is called whenever one of the screens is about to cover the table.
    void OnOpening(const Callback<>& closeOverlays) const;
};

/// `canvas` covers the screen, in the menu's units.
ResultViews BuildResultViews(Node& canvas);

}  // namespace tavik
