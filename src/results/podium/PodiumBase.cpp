/*
 * Writes the result of a game onto the pedestals. For each seat of a rating game, Seat sets medal
 * and name and hides the numbers, the boosters follow, and SetChange shows what the game changed
 * and returns the height at which the name must stand. The record is read by seat and the arrays
 * by pedestal, and PedestalOf leads from one to the other. A later record may be written over an
 * earlier one, so Seat and SetChange hide old changes before showing new ones.
 */
#include "results/podium/PodiumBase.h"

#include "accounts/profile/ProfileArt.h"
#include "accounts/promo/PromoSeriesView.h"
#include "base/Algorithms.h"
#include "base/Log.h"
#include "core/LiveTable.h"
#include "core/Managers.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/layout/StackLayout.h"
#include "engine/widgets/Localize.h"
#include "results/podium/FinalRecord.h"
#include "results/podium/PodiumWords.h"
#include "store/ads/AdsMediationManager.h"

namespace tavik {
namespace {

// Must equal the step at which BuildNameLine places the icons. Two icons, each 40 wide, need 20 *
// 3 = 60.
constexpr float kBoosterPitch = 20;

}  // namespace

// The pedestal and the medal come from different numbers: two seats that tie for first place stand
// on pedestals 0 and 1, but both get the medal of place 1.
int PodiumBase::Seat(const FinalRecord& game, int seat, std::string_view name, float spacing) {
    const int k = game.PedestalOf(seat);
    // The options are read, changed and written back, so the alignment chosen by the layout is
    // kept.
    StackOptions options = PlaceGroups[k]->Options();
    options.Gap = spacing;
    PlaceGroups[k]->SetOptions(options);
    Medals[k]->SetSprite(podium::Medal(game.PlaceOf(seat)));
    Usernames[k]->SetText(name);
    for (const Component* change : {ChipsChanges[k].Get(), PointsChanges[k].Get()}) change->SetActive(false);
    ChipsIcons[k]->SetActive(false);
    return k;
}

void PodiumBase::SetRatingPedestals(const FinalRecord& game, float spacing, NameHeights heights) {
    Say(*PlaceLabel, podium::PlaceDescription(game.OwnPlace()));
    for (const int seat : kSeats) {
        const int k =
            Seat(game, seat, game.HasProfile(seat) ? game.Before(seat).Username() : game.PlayerName(seat), spacing);
        AdsBonusButtons[k]->SetActive(game.OffersAdsBonus(seat));
        SetBoosters(k, game->GetBoostersFor(seat));
        // SetChange must run after Seat, which would otherwise hide the points that it has just
        // shown.
        NamesContainers[k]->SetAnchoredPosition({0, SetChange(game, seat, heights)});
    }
}

// The colour comes from a virtual method, so a subclass can choose its own. Here 12 is green, -7
// is red and 0 is white.
void PodiumBase::WriteChange(Label& label, int change) const {
    label.SetText(podium::Signed(change)).SetColor(ValueColor(change)).SetActive(true);
}

Color PodiumBase::ValueColor(int change) const {
    return change > 0 ? GreenColor : change < 0 ? RedColor : WhiteColor;
}

void PodiumBase::WatchAdvertisement(std::string_view podiumName) {
    // The buttons go before the advertisement starts, so it can't be asked for twice. This method
    // doesn't bring them back, whatever the result.
    for (const Ref<Node>& button : AdsBonusButtons) button->SetActive(false);
    // The name is copied into the callback, because the text behind the view may be gone by the
    // time the advertisement ends.
    const Callback<bool> watched(*this, [name = std::string(podiumName)](bool rewarded) {
        log::Info("{} ShowRewardedAd result: {}", name, rewarded);
        // The table may have closed in the meantime; then there is nothing to ask for the bonus.
        if (LiveTable* table = LiveTable::Instance(); table && rewarded) table->GetAdsBonus();
    });
    Managers::Ads().ShowRewardedAd(watched);
}

void PodiumBase::SetBoosters(int k, const std::vector<std::string>& codenames) {
    if (codenames.empty()) return;
    const int shown = std::min(CountOf(codenames), kBoostersPerPlace);
    for (int i = 0; i < kBoostersPerPlace; ++i) {
        Image& icon = *Boosters[k * kBoostersPerPlace + i];
        // Icons past the end of the list are switched off: with one codename, the second and third
        // are hidden.
        icon.SetActive(i < shown);
        if (i < shown) icon.SetSprite(BoosterIconOf(codenames[i]));
    }
    Node& strip = BoostersContainers[k]->SetActive(true);
    strip.SetSizeDelta({kBoosterPitch * static_cast<float>(codenames.size() + 1), strip.SizeDelta().y});
}

// The first case that applies wins: no change to show, a promotion series, a jump, and last the
// points, with or without deflation. Points are therefore not written for a seat that jumped.
float PodiumBase::SetChange(const FinalRecord& game, int seat, NameHeights heights) {
    const int k = game.PedestalOf(seat);
    const UserRating& player = game.After(seat);
    // A record that follows the advertisement bonus may tell another story than the first.
    for (const Ref<Node>& block : {PromoBlocks[k], JumpBlocks[k], DeflationBlocks[k], DeflationArrows[k]})
        block->SetActive(false);

    if (game.TotalOf(seat).Protected || !game.HasProfile(seat)) return heights.Plain;
    if (player.PromoDTO.PromoGame) {
        // The player's own series has a larger place further down.
        if (seat == game.OwnSeat()) return heights.Plain;
        PromoBlocks[k]->SetActive(true);
        PromoViews[k]->Set(player);
        return heights.Promo;
    }
    if (game.HasJumped(seat)) {
        SetJump(game, seat);
        return heights.Jump;
    }
    WriteChange(*PointsChanges[k], game.RatingChange(seat));
    if (!player.PromoDTO.DeflationGame) return heights.Plain;
    SetDeflation(game, seat);
    return heights.Deflation;
}

void PodiumBase::SetJump(const FinalRecord& game, int seat) {
    const int k = game.PedestalOf(seat);
    const UserRating& player = game.After(seat);
    const bool sameLeague = player.League == game.Before(seat).League;
    const Color color = game.HasRisen(seat) ? GreenColor : RedColor;

    JumpBlocks[k]->SetActive(true);
    JumpLeagues[k]->SetSprite(LeagueMarkOf(player.League));
    // Within the same league, the tag keeps the league's name in the neutral colour, and only the
    // division takes the green or red set below. In a new league no such tag is passed, and that
    // colour serves the whole text.
    JumpLeagueNames[k]
        ->SetRichText(sameLeague ? podium::LeagueAndDivision(player, "<color=#EDF6FE>{0},</color> {1} {2}")
                                 : podium::LeagueAndDivision(player))
        .SetColor(color);
    // The icon points upwards, so half a turn makes it show a fall.
    JumpArrows[k]->SetColor(color).Owner().SetLocalEulerAngles({0, 0, game.HasRisen(seat) ? 0.0f : 180.0f});
}

void PodiumBase::SetDeflation(const FinalRecord& game, int seat) {
    const int k = game.PedestalOf(seat);
    const PromoParams& series = game.After(seat).PromoDTO;
    // SetChange has already written the points, with 0 in white. Here a zero is spelled out as
    // "0", and the number turns red whatever its sign, to match the arrow and the hint.
    if (game.RatingChange(seat) == 0) PointsChanges[k]->SetText("0");
    PointsChanges[k]->SetColor(RedColor);
    DeflationBlocks[k]->SetActive(true);
    DeflationArrows[k]->SetActive(true);
    Say(*DeflationHints[k], {"GamePlay/Podium/PlayerDeflation", series.DeflationSeries, series.DeflationSize});
}

}  // namespace tavik
