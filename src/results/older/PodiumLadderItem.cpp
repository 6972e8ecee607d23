/*
 * Fills one ladder row from a player's rating; the row's parts must already be attached, as
 * BuildLadderItem does before it returns.
 */
#include "results/older/PodiumLadderItem.h"

#include "accounts/countries/Flags.h"
#include "core/ui/Theme.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "records/UserRating.h"

namespace tavik {
namespace {

constexpr Color kGreen = Color::Hex(0x2DFF72), kRed = Color::Hex(0xFF2D2D), kGrey = Color::Hex(0x969696);

Color ColorOf(std::int64_t change) {
    return change > 0 ? kGreen : change < 0 ? kRed : kGrey;
}

}  // namespace

void PodiumLadderItem::Set(bool isOwn, const UserRating& player, int oldPlace, int oldDivision) {
    DivisionPlace->SetText(std::to_string(player.DivisionRank));
    Background->SetColor(isOwn ? theme::kControl : theme::kInk);
    ScreenName->SetText(player.Username());
    // The colour comes from the last rating change, not from the climb below, so the two may
    // differ within a row.
    Points->SetText(std::to_string(player.Rating)).SetColor(ColorOf(player.RatingDiff));
    Country->SetSprite(FlagOf(player.Country));

    // A smaller rank is better, so moving from place 7 to 4 gives 7 - 4 = 3, a climb. Widening to
    // 64 bits first keeps the subtraction from overflowing int.
    const std::int64_t climb =
        isOwn && oldDivision == player.Division ? std::int64_t{oldPlace} - player.DivisionRank : 0;
    // The number loses its sign because the arrow and colour carry the direction. At zero both are
    // hidden, as they are on other players' rows.
    PlaceChange->SetText(std::to_string(std::abs(climb))).SetColor(ColorOf(climb)).SetActive(climb != 0);
    PlaceChangeArrow->SetSprite(Sprite::Icon(climb > 0 ? "arrow_upward" : "arrow_downward")).SetNativeSize();
    PlaceChangeArrow->SetColor(ColorOf(climb)).SetActive(climb != 0);
}

}  // namespace tavik
