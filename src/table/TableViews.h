#pragma once

#include <array>

#include "base/Ref.h"

namespace tavik {

class CardsInputSystem;
class CardsOnTable;
class Deck;
class DistributionOnAce;
class LastTrick;
class LastTrickHelper;
class Node;
class PlayerView;

/// The seats and everything that holds cards.
struct TableViews {
    /// The canvases that lie under and over the cards.
    static constexpr int kSeatsOrder = -5;
    static constexpr int kBalloonsOrder = 5;

    /// Bottom, left, top, right.
    std::array<Ref<PlayerView>, 4> Players;
    Ref<tavik::Deck> Deck;
    Ref<tavik::DistributionOnAce> DistributionOnAce;
    Ref<tavik::CardsOnTable> CardsOnTable;
    Ref<tavik::LastTrick> LastTrick;
    Ref<tavik::LastTrickHelper> LastTrickHelper;
    Ref<CardsInputSystem> CardsInput;
};

/// `scene` is a plain node at the world's origin.
TableViews BuildTableViews(Node& scene);

}  // namespace tavik
