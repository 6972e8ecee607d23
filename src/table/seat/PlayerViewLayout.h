#pragma once

#include "core/Anchor.h"

namespace tavik {

class Node;
class PlayerView;

/// Where the parts of the seats go. The first two are areas of canvases in menu units.
struct SeatLayers {
    /// Under the cards: pictures, names and badges.
    Node& Seats;
    /// Over the cards: balloons and the tutorial's hand.
    Node& Overlay;
    Node& World;
};

PlayerView& BuildPlayerView(const SeatLayers& layers, Anchor side);

}  // namespace tavik
