#pragma once

#include "base/Algorithms.h"
#include "base/Text.h"
#include "rules/GameHelper.h"

// Cards in shorthand: "10H", "AS", the Tavik cards "T1" and "T2", and with an option "T1:under", "T1:maxH", "T2:takeS".
namespace tavik {

inline std::string Shorthand(const CardValue& card) {
    if (card.IsTavik()) return "T" + std::to_string(card.Color);
    return std::string(NameOf(card.Rank).substr(5)) + NameOf(card.Suit).back();
}

inline std::string Shorthand(const CardList& cards) {
    std::vector<std::string> names;
    for (const CardValue& card : cards) names.push_back(Shorthand(card));
    return Join(names, " ");
}

inline CardList Cards(std::string_view text) {
    const CardList deck = GameHelper::GetDeck(false);
    CardList cards;
    for (const std::string& word : Split(text, ' ')) {
        if (word.empty()) continue;
        const std::vector<std::string> pieces = Split(word + ':', ':');
        CardValue card = *FindIf(deck, [&](const CardValue& each) { return Shorthand(each) == pieces[0]; });
        const std::string& option = pieces[1];
        if (option == "under") {
            card.SetOption(TavikOption::PutUnder);
        } else if (!option.empty()) {
            card.SetOption(option.starts_with("max") ? TavikOption::TakeMax : TavikOption::Take,
                           SuitNamed(std::string("suit_") + option.back()).value());
        }
        cards.push_back(card);
    }
    return cards;
}

/// Cards on the table, in play order from the seat `leader`.
inline CardList Trick(std::string_view text, int leader = 3) {
    CardList cards = Cards(text);
    for (CardValue& card : cards) card.Status = place::kTable + WrapSeat(leader++);
    return cards;
}

}  // namespace tavik
