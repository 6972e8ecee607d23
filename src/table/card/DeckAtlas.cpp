#include "table/card/DeckAtlas.h"

#include <fmt/core.h>

#include "engine/Routine.h"
#include "rules/GameHelper.h"
#include "table/card/Card.h"

namespace tavik {
namespace {

/// In the hand, in the deck, on the table and at the top of a throw.
constexpr float kShownScales[] = {kHandCardScale, 1, kTableCardScale, 1.1f};

}  // namespace

DeckAtlas::DeckAtlas(std::string_view skin) {
    CardList cards = GameHelper::GetDeck(GameRules::Classic);
    cards.emplace_back();  // a hidden card, for the back
    for (const CardValue& card : cards) {
        _sprites[card.GetCode()] = Sprite::Art(fmt::format("{}/{}", skin, card.GetCode()));
    }
}

Sprite DeckAtlas::GetSprite(std::string_view code) const {
    const auto found = _sprites.find(code);
    return found == _sprites.end() ? Sprite() : found->second;
}

void DeckAtlas::Start() {
    StartRoutine(Preload());
}

Routine DeckAtlas::Preload() {
    for (const float scale : kShownScales) {
        for (const auto& entry : _sprites) {
            entry.second.Preload(kCardSize, scale);
            co_await NextFrame{};
        }
    }
}

}  // namespace tavik
