#include "table/card/DeckAtlas.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/Routine.h"
#include "engine/draw/Display.h"
#include "rules/GameHelper.h"
#include "table/card/Card.h"

namespace tavik {
namespace {

/// In the hand and on the table.
constexpr float kFaceScales[] = {kHandCardScale, kTableCardScale};
/// The back is also shown in the deck and at the top of a throw, all the time.
constexpr float kBackScales[] = {kHandCardScale, 1, kTableCardScale, kCloseUpScale};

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

void DeckAtlas::PrepareCloseUp(std::string_view code) const {
    if (code != CardValue::GetEmptyCode()) GetSprite(code).PreloadInBackground(kCardSize, kCloseUpScale);
}

void DeckAtlas::LetGoOfCloseUp(std::string_view code) const {
    const auto* display = App().Find<Display>();
    if (display && code != CardValue::GetEmptyCode()) {
        GetSprite(code).LetGoOfSharperThan(kCardSize * display->PixelsPerWorldUnit(), kHandCardScale);
    }
}

Routine DeckAtlas::Preload() {
    for (const float scale : kFaceScales) {
        for (const auto& entry : _sprites) {
            entry.second.PreloadOnDisk(kCardSize, scale);
            co_await NextFrame{};
        }
    }
    for (const float scale : kBackScales) GetSprite(CardValue::GetEmptyCode()).PreloadOnDisk(kCardSize, scale);
}

}  // namespace tavik
