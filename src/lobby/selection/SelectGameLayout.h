#pragma once

#include <string_view>

#include "engine/Localization.h"

namespace tavik {

class LoadingScreenLogic;
class MenuAnimator;
class Node;
class RatingGameStart;
class SingleplayerTab;

struct SelectGamePanel {
    RatingGameStart& Rating;
    /// An empty row.
    Node& RoomsTab;
    SingleplayerTab& Singleplayer;
};
SelectGamePanel BuildSelectGame(MenuAnimator& menu, LoadingScreenLogic& loading, LoadingScreenLogic& briefLoading);

/// One way to play, in the row of an open tab: a column, named after its title, to which its button is added.
Node& BuildOptionCard(Node& row, std::string_view icon, Words title, Words text);

}  // namespace tavik
