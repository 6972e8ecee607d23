/*
 * Converts cards between their names and typed values, compares them and names their pictures.
 * Both JSON readers end in `FromTexts`, so they accept the same spellings and reject a card on the
 * same grounds.
 */
#include "rules/CardValue.h"

#include <fmt/format.h>

namespace tavik {

std::optional<CardValue> CardValue::FromTexts(std::string id, int status, std::string_view rank, std::string_view suit,
                                              int color, TavikOption option, std::string_view optionSuit) {
    // The rank "5" overrides whatever suit was sent. `ToJson` writes "rank_15" and "suit_T"
    // instead, which are read back by name.
    const bool tavik = rank == "5";
    const auto readRank = tavik ? CardRank::rank_15 : RankNamed(rank);
    const auto readSuit = tavik ? CardSuit::suit_T : SuitNamed(suit);
    // Both spellings mean no suit. "0" is what `ToJson` writes and what `FromJson` assumes when
    // the member is missing.
    const auto readOptionSuit = optionSuit == "0" || optionSuit == "suit_0" ? CardSuit::suit_I : SuitNamed(optionSuit);
    if (!readRank || !readSuit || !readOptionSuit) return std::nullopt;
    return CardValue{std::move(id), *readRank, *readSuit, color, option, *readOptionSuit, status};
}

std::optional<CardValue> CardValue::FromJson(const Json& node) {
    return FromTexts(node["id"].Text(), node["status"].Int(), node["rank"].Text(), node["suit"].Text(),
                     node["color"].Int(), static_cast<TavikOption>(node["option"].Int()),
                     node["option_suit"].Text("0"));
}

std::optional<CardList> CardValue::ListFromJson(const Json& array) {
    CardList cards;
    for (const Json& node : array.Items()) {
        std::optional<CardValue> card = FromJson(node);
        if (!card) return std::nullopt;
        cards.push_back(std::move(*card));
    }
    return cards;
}

void CardValue::SetOption(TavikOption option, CardSuit optionSuit) {
    Option = option;
    OptionSuit = optionSuit;
}

// Id, place and color stay. With `suit_T` gone the card no longer counts as a Tavik card, so its
// color drops out of the picture code and of `EqualsValue`.
void CardValue::HideFace() {
    Rank = CardRank::rank_I;
    Suit = CardSuit::suit_I;
}

// Id and place are ignored; the color matters only between the two Tavik cards.
bool CardValue::EqualsValue(const CardValue& other) const {
    return Suit == other.Suit && Rank == other.Rank && (!IsTavik() || Color == other.Color);
}

// Gives "rank_10 suit_H" for a plain card and "rank_15 suit_T color_1" for a Tavik card.
std::string CardValue::GetCode() const {
    return fmt::format("{} {}{}", NameOf(Rank), NameOf(Suit), IsTavik() ? fmt::format(" color_{}", Color) : "");
}

std::string CardValue::ToString() const {
    return fmt::format("{} {} status: {}{}", NameOf(Rank), NameOf(Suit), Status,
                       IsTavik() ? fmt::format(" color: {}", Color) : "");
}

Json CardValue::ToJson() const {
    return Json::Object({{"id", Id},
                         {"status", Status},
                         {"rank", NameOf(Rank)},
                         {"suit", NameOf(Suit)},
                         {"color", Color},
                         {"option", static_cast<int>(Option)},
                         {"option_suit", OptionSuit == CardSuit::suit_I ? "0" : NameOf(OptionSuit)}});
}

}  // namespace tavik
