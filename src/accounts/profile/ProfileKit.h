#pragma once

#include "core/ui/Kit.h"
#include "core/ui/pictures/LeaguePortrait.h"
#include "core/ui/popups/FromCellPopupAnim.h"

namespace tavik {

/// A card of a fixed size in the middle of a dimmed screen, which grows out of what was tapped. It starts closed.
struct Sheet {
    /// Always active.
    Node& Root;
    /// Active while the sheet is open.
    Node& Card;
    FromCellPopupAnim& Animation;

    /// A cross in the card's corner, which a click beside the card presses too.
    Button& AddCloseButton() const;
    /// Makes the sheet a popup.
    template <class Kind = Popup>
    Kind& AddPopup(PopupType type) const {
        Kind& popup = Root.Add<Kind>(type);
        popup.Animation = Animation;
        popup.BlackoutType = 0;
        return popup;
    }
};

Sheet BuildSheet(Node& parent, std::string name, Vec2 size, Color color = theme::kInk);

/// With a silhouette that shows while the picture is hidden.
LeaguePortrait BuildPortrait(Node& parent, float size);

}  // namespace tavik
