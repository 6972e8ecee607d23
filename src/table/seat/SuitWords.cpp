/*
 * Turns a suit into translated text by looking up a key that ends in the suit's name.
 */
#include "table/seat/SuitWords.h"

#include "engine/Localization.h"

namespace tavik {

std::string SuitText(CardSuit suit) {
    return Translate(fmt::format("Common/Suit/Text/{}", NameOf(suit)));
}

std::string SuitSymbol(CardSuit suit) {
    return Translate(fmt::format("Common/Suit/Ascii/{}", NameOf(suit)));
}

std::string ColoredSuitSymbol(CardSuit suit) {
    // Other suits come back without tags, in the surrounding text's colour.
    const bool red = suit == CardSuit::suit_D || suit == CardSuit::suit_H;
    return red ? fmt::format("<color=#E02020>{}</color>", SuitSymbol(suit)) : SuitSymbol(suit);
}

}  // namespace tavik
