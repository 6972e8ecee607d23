#pragma once

#include "core/ui/Theme.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/draw/Shape.h"

namespace tavik::ui {

/// By its Material name.
Image& Icon(Node& parent, std::string_view icon, float size = theme::kIconSize, Color color = theme::kText);
/// A gold icon on a raised disc: the emblem of a card or a dialog.
Node& Emblem(Node& parent, std::string_view icon, float size = 96, Color color = theme::kGold);
/// A picture of resources/art/, fitted into `size`. An empty name leaves the sprite to be set later.
Image& Art(Node& parent, std::string_view name, Vec2 size);

struct AvatarView {
    Node& Root;
    Image& Picture;
    Shape& Ring;
};
/// A round picture in a ring; a silhouette until its sprite is set.
AvatarView Avatar(Node& parent, float size, Color ring = theme::kControl);

struct ChipsView {
    Node& Root;
    Image& Icon;
    Label& Amount;
};
/// A chip and a number.
ChipsView Chips(Node& parent, Words amount = {}, float textSize = theme::kHeadingSize);

/// A small pill that says "New" or a count. The label's node lies in the pill's.
struct BadgeView {
    Node& Root;
    Shape& Plate;
    Label& Text;
};
BadgeView Badge(Node& parent, Words words, Color color = theme::kGold);

/// Returns the bar's fill, for `SetFillAmount`; its node is the whole bar.
Shape& ProgressBar(Node& parent, float height = 10, Color color = theme::kGold);
/// Turns while it is active.
Node& Spinner(Node& parent, float size = 48, Color color = theme::kGold);
/// What a list with nothing in it shows.
Node& EmptyLook(Node& parent, Words words = "Common/Empty", std::string_view icon = "inbox");

/// Fills its parent with felt. Its pixels are let go at rest while no felt is drawn, as at the table.
Node& Felt(Node& parent);
/// Starts drawing the felt for a screen of so many pixels, which takes a while, before the screen can be measured.
void PrepareFelt(Vec2 screenPixels);
/// Starts reading back the felt for a screen of so many pixels, if it was let go of, before it is shown again.
void ReadBackFelt(Vec2 screenPixels);
/// Keeps the felt's pixels at rest for the rest of the scene, while it is shown often.
void KeepFelt();
/// Starts drawing, on another thread, the picture that `Art` of this size shows on a canvas in the menu's units, for
/// a screen that comes later or before there is a window.
void PrepareArt(std::string_view name, Vec2 size);
/// Covers its parent and swallows the pointer while it is active. It starts inactive.
Node& InputCover(Node& parent, float darkness = 0);
/// The same, dimmed and with a spinner: a request is under way.
Node& BusyCover(Node& parent, float radius = 0);

/// Says something over everything else for a few seconds, in place of the last toast.
void Toast(Words words);

}  // namespace tavik::ui
