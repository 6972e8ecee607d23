#pragma once

#include "engine/Component.h"

namespace tavik {

class Label;
class MenuAnimator;
class RatingGameStart;
class SingleplayerPrepare;

/// Fits the home panel to the screen.
class HomeScreen : public Component {
public:
    Ref<Node> Container;
    Ref<Label> Label1, Label2, Label3;

    void Start() override;

private:
    /// Sizes the words and the room beside the strip for the screen's shape.
    void Fit();
};

/// Takes a player who asked for one more game straight into the search for it.
class MenuSceneLoaded : public Component {
public:
    Ref<tavik::MenuAnimator> MenuAnimator;
    Ref<tavik::RatingGameStart> RatingGameStart;

    void Awake() override;

private:
    void OnSceneLoaded();
};

/// Fills the menu's home panel, and returns the part of it beside the strip.
Node& BuildHome(MenuAnimator& menu, SingleplayerPrepare& singleplayer);

}  // namespace tavik
