#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/Component.h"
#include "rules/CardValue.h"

namespace tavik {

class CardAnimation;
class CardBlackout;
class CardDrag;
class CardMesh;
class CardTransparency;
class DeckAtlas;
class Sprite;

inline constexpr std::string_view kCardPoolName = "Card";
inline constexpr std::string_view kCardTag = "Card";
inline constexpr Vec2 kCardSize{180, 265};
inline constexpr float kHandCardScale = 0.547f;
inline constexpr float kTableCardScale = 0.52f;
/// At the top of another seat's throw.
inline constexpr float kCloseUpScale = 1.1f;

/// One card on the screen, wherever it lies. Cards are pooled: `Take` one, and `ReturnToPool` when done with it.
///
/// Its one-sided body shows the face while the card is open and the back while it is closed. Its double-sided body
/// always carries both, and shows the face when it is turned over (half a turn about y).
class Card : public Component {
public:
    Ref<tavik::CardAnimation> CardAnimation;
    Ref<CardMesh> DoubleSidedBodyMeshRenderer;
    Ref<DeckAtlas> Atlas;
    Ref<CardMesh> spriteRenderer;
    Ref<tavik::CardDrag> CardDrag;
    Ref<tavik::CardBlackout> CardBlackout;
    Ref<tavik::CardTransparency> CardTransparency;
    /// The card's suit group in the own hand, from 1.
    int Group = 0;
    /// Whether the card overlaps its left neighbour in the own hand, and so casts a shadow on it.
    bool ShowShadow = false;

    /// A card from the pool, in its default state.
    static Card& Take();
    /// A card from the pool, lying as it was played under `place`: a little askew, and face down if put under.
    static Card& TakePlayed(const CardValue& value, Node& place);
    void ReturnToPool();

    /// A hidden card for one that has no value.
    const CardValue& Value() const;
    void SetValue(std::optional<CardValue> value);
    bool Is(const CardValue& value) const { return _value && _value->Id == value.Id; }

    float WidthInUnits() const;
    float HeigthInUnits() const;

    bool IsOpened() const { return _isOpened; }
    void SetOpened(bool opened);
    /// The card may be played.
    bool IsValid() const { return _isValid; }
    void SetValid(bool valid) { _isValid = valid; }
    /// The player's own turn is running. Set it after `SetValid`, which decides whether the booster dims the card.
    bool IsHitTime() const { return _isHitTime; }
    void SetHitTime(bool hitTime);
    bool IsAnimated() const;

    void MadeTransparent(bool value);
    void UpdateCardSprite();
    Sprite FindSprite(std::string_view code) const;
    /// Starts making the face's pixels for a close-up, where the card is drawn larger than in a hand or on the table.
    void PrepareCloseUp() const;
    /// Lets go of them; the card is back to its usual size. A default state lets go of them too.
    void LetGoOfCloseUp() const;
    void SetDefaultState();
    /// Plays the card, if it is open and may be played.
    void TryHit();

private:
    std::optional<CardValue> _value;
    bool _isOpened = false;
    bool _isValid = false;
    bool _isHitTime = false;
};

using Cards = std::vector<Ref<Card>>;

/// Empties the list into the pool.
void ReturnToPool(Cards& cards);

}  // namespace tavik
