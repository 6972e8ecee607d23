#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

// Pieces of layout that the podiums and the promotion panels share.

namespace tavik::podium {

/// The large word that says how the game went.
Label& BuildTitle(Node& parent);
/// The line beneath it.
Label& BuildSubtitle(Node& parent, std::string name);

struct WaysOut {
    Button& ToMenu;
    Button& OneMoreGame;
};

/// The two ways to leave the table, in the bottom corners of the usable screen.
WaysOut BuildWaysOut(Node& screen);

struct LeaguePrize {
    Ref<Image> Mark;
    Ref<Label> League, Division;
};

/// A league's mark before turning rays, beside its name and division.
LeaguePrize BuildLeaguePrize(Node& parent);

}  // namespace tavik::podium
