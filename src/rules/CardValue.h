#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "rules/GameEnums.h"
#include "rules/Seats.h"

namespace tavik {

/// Place codes: where a card is. A hand's code is its seat.
namespace place {
inline constexpr int kDeck = 0;
/// Plus the seat that played it.
inline constexpr int kTable = 4;
inline constexpr int kLastTrick = 8;
inline constexpr int kTrump = 13;
/// The card shown at the dealing seat before the draw for the first dealer.
inline constexpr int kFirstOnAce = 14;
inline constexpr int kOlderTrick = -999;
}  // namespace place

/// One card, and where it is.
struct CardValue {
    std::string Id;
    CardRank Rank = CardRank::rank_I;
    CardSuit Suit = CardSuit::suit_I;
    /// 1 or 2 tells the two Tavik cards apart; 0 for the others.
    int Color = 0;
    TavikOption Option = TavikOption::Play;
    CardSuit OptionSuit = CardSuit::suit_I;
    /// A place code.
    int Status = place::kDeck;

    /// From the names that a card travels under; nothing if one of them names no member. The rank "5" is a Tavik card.
    static std::optional<CardValue> FromTexts(std::string id, int status, std::string_view rank, std::string_view suit,
                                              int color, TavikOption option, std::string_view optionSuit);
    static std::optional<CardValue> FromJson(const Json& node);
    /// Nothing if any card of the array cannot be read.
    static std::optional<std::vector<CardValue>> ListFromJson(const Json& array);

    bool IsTavik() const { return Suit == CardSuit::suit_T; }
    /// A Tavik card is never a trump, whatever the trump suit.
    bool IsTrump(CardSuit trumpSuit) const { return Suit == trumpSuit && IsPlainSuit(Suit); }
    bool IsInHand() const { return IsSeat(Status); }
    bool IsOnTable() const { return Status > place::kTable && Status <= place::kTable + kSeatCount; }
    bool IsInLastTrick() const { return Status > place::kLastTrick && Status <= place::kLastTrick + kSeatCount; }
    /// Who holds or played it.
    int Seat() const { return WrapSeat(Status); }

    void SetOption(TavikOption option, CardSuit optionSuit = CardSuit::suit_I);
    void HideFace();

    bool EqualsIdentity(const CardValue* other) const { return other && other->Id == Id; }
    bool EqualsValue(const CardValue& other) const;
    CardValue Clone() const { return *this; }

    /// The name of its picture in a deck skin.
    std::string GetCode() const;
    static std::string GetEmptyCode() { return CardValue().GetCode(); }
    std::string ToString() const;
    Json ToJson() const;

    bool operator==(const CardValue&) const = default;
};

using CardList = std::vector<CardValue>;

}  // namespace tavik
