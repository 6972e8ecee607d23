#pragma once

#include <string_view>

#include "base/Ref.h"

namespace tavik {

class Image;
class Node;
class SpriteNormalizer;
enum class TLeague;

/// A player's round picture in the frame of their league, with the league's mark at its lower left.
struct LeaguePortrait {
    Ref<Node> Root;
    Ref<SpriteNormalizer> Avatar;
    Ref<Image> LeagueFrame;
    Ref<Image> LeagueMark;

    /// `size` is the frame's.
    static LeaguePortrait Build(Node& parent, float size);

    void SetLeague(TLeague league) const;
    /// Back to the silhouette; a picture still on its way is dropped.
    void ClearPicture() const;
    /// Does nothing for an empty address.
    void LoadPicture(std::string_view address) const;
};

}  // namespace tavik
