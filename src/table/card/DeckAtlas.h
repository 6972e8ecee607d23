#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/draw/Sprite.h"

namespace tavik {

/// The pictures of one deck skin, by card code. It draws them in its first frames, so that no deal has to wait for one,
/// and leaves them in the game's cache of drawings, where there is one, until they are first shown.
/// Faces are kept at the sizes of the hands and the table; the few that are shown larger at a time (a throw, the
/// draw for the deal, the trump, a peek at the last trick) get larger pixels for as long as that lasts.
class DeckAtlas : public Component {
public:
    /// `skin` is the skin's folder of art: "decks/deck_standard".
    explicit DeckAtlas(std::string_view skin);

    /// Empty for a code that the deck lacks.
    Sprite GetSprite(std::string_view code) const;
    /// Starts making the face's close-up pixels on another thread, a moment before they show.
    void PrepareCloseUp(std::string_view code) const;
    void LetGoOfCloseUp(std::string_view code) const;

    void Start() override;

private:
    Routine Preload();

    std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace tavik
