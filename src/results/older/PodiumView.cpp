/*
 * Fills the older podium from a final record and plays its clips. SetInfo stores the record and
 * branches by room type into the rated view, the room list or the singleplayer list. The Show
 * methods then start a clip, and the rated ones also schedule the ladder, which is built from the
 * stored record. SetInfo therefore has to come before them.
 */
#include "results/older/PodiumView.h"

#include "accounts/achievements/AchievementsLayout.h"
#include "accounts/profile/ProfileArt.h"
#include "base/Algorithms.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/layout/Layout.h"
#include "engine/motion/Clip.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/ScrollView.h"
#include "results/older/PodiumLadderItem.h"
#include "results/podium/FinalRecord.h"
#include "results/podium/PodiumWords.h"

namespace tavik {
namespace {

constexpr Color kGreen = Color::Hex(0x09CF4E), kRed = Color::Hex(0xFC9999), kGrey = Color::Hex(0x969696);
constexpr float kSpacing = 16, kBesideAdsX = -45;
constexpr float kLadderDelay = 0.3f;

// A seat absent from UpdatedUsers gets an empty name instead of a profile found elsewhere.
std::string NameIn(const FinalRecord& game, int seat) {
    return game->UpdatedUsers.contains(seat) ? game.Before(seat).Username() : std::string();
}

}  // namespace

void SetResultPicture(Image& image, int place) {
    // The place selects the prefix and the current language the suffix, so place 3 loads the "def"
    // picture just as place 2 does.
    const std::string name = fmt::format("Tavik Legacy/Localized Sprites/{}_{}", place == 1 ? "win" : "def",
                                         Localization::Current().Language());
    image.SetSprite(Sprite::Art(name)).SetNativeSize();
}

void PodiumView::SetInfo(int ownSeat, const GameCommandDTO& record) {
    // Stored because RequestLadder reads MiniHall from it later, after the delay.
    _podium = record;
    if (DebugPodiumView && Managers::Settings().DebugMode) DebugPodiumView->SetText(record.ToString());

    const FinalRecord game(_podium, ownSeat);
    game.WarnOfMissingPlaces();
    SetResultPicture(*ResultImage, game.OwnPlace());
    // Any room type other than the two named ones falls through to the singleplayer list.
    switch (record.RoomType) {
        case RoomType::rating_game: return SetRating(game);
        case RoomType::room_game: return SetRoom(game);
        default: return SetSingleplayer(game);
    }
}

void PodiumView::Show() {
    Opening.Raise();
    ShowWithLadder(kShowClip);
}

// Unlike Show, this raises no Opening event; the panel that leads here has an event of its own.
void PodiumView::ShowPromo() {
    ShowWithLadder(kShowPromoClip);
}

void PodiumView::ShowRooms() {
    Opening.Raise();
    Animation->Play(kShowRoomsClip);
}

void PodiumView::PlayShowScore() {
    Animation->Play(kShowScoreClip);
}

void PodiumView::PlayHideScore() {
    Animation->Play(kHideScoreClip);
}

void PodiumView::ShowAds() {
    WatchAdvertisement("PodiumView");
}

void PodiumView::RequestLadder() {
    // The flag is set before any work, so later calls add no second set of rows, even with a new
    // record.
    if (std::exchange(_ladderInitiated, true)) return;
    // The cached rating supplies the old place and division. The own row shows a climb only if
    // this rank still differs from the one in the ladder.
    const UserRating cached = Managers::Preferences().UserRating();
    _count = CountOf(_podium.MiniHall);
    for (int row = 0; row < _count; ++row) {
        const UserRating& player = _podium.MiniHall[row];
        // If no row matches, the position stays 0 and the ladder scrolls to its top.
        if (player.Id == cached.Id) _position = row;
        BuildLadderItem(*LadderRoot).Set(player.Id == cached.Id, player, cached.DivisionRank, cached.Division);
    }
    // Started after the loop because it uses the final `_count` and `_position`.
    StartRoutine(FocusOwnRow());
}

std::string PodiumView::ValueToString(int value) {
    return podium::Signed(value);
}

Color PodiumView::ValueColor(int value) const {
    return value > 0 ? kGreen : value < 0 ? kRed : kGrey;
}

void PodiumView::SetRating(const FinalRecord& game) {
    SetRatingPedestals(game, kSpacing, {.Plain = -93.9f, .Promo = -66, .Jump = -64.6f, .Deflation = -60});
    // Read after the pedestals are set: a name moves aside only where the bonus button is showing.
    for (int k = 0; k < kSeatCount; ++k) {
        if (AdsBonusButtons[k]->IsActive()) NamesContainers[k]->SetAnchoredX(kBesideAdsX);
    }
    const UserRating& player = game.After(game.OwnSeat());
    LeagueMark->SetSprite(LeagueMarkOf(player.League));
    LeagueLabel->SetText(podium::LeagueAndDivision(player));
    SetDetails(game);
    SetAchievements(game, *AchivmentsRoot);
}

// The first condition that holds picks the block. The league test has to precede HasRisen, which
// is also true for a rise in league and would otherwise claim it for the division notice.
void PodiumView::SetDetails(const FinalRecord& game) {
    const int seat = game.OwnSeat();
    const UserRating& before = game.Before(seat);
    const UserRating& after = game.After(seat);
    // A fall into the top division of the league below is no rise, although the division's number grows.
    const Ref<Node>& shown = after.League > before.League   ? DetalizationJumpUpLeague
                             : game.HasRisen(seat)          ? DetalizationJumpUpDivision
                             : after.PromoDTO.PromoGame     ? DetalizationPromo
                             : before.PromoDTO.PromoGame    ? DetalizationPromoLoose
                             : after.PromoDTO.DeflationGame ? DetalizationDeflation
                                                            : DetalizationUsual;
    // Every block is switched, not just the chosen one, so a second SetInfo leaves nothing over
    // from the first.
    for (const auto& block : {DetalizationUsual, DetalizationPromo, DetalizationJumpUpDivision,
                              DetalizationJumpUpLeague, DetalizationDeflation, DetalizationPromoLoose}) {
        block->SetActive(block.Get() == shown.Get());
    }
    // A series game can also be a deflation game. Then both notices show, the one case with two
    // blocks on.
    if (DetalizationPromo->IsActive() && after.PromoDTO.DeflationGame) DetalizationDeflation->SetActive(true);

    const ScoreDetailing details = game.DetailsOf(seat);
    Say(*PointsWinnerLabel, fmt::format("GamePlay/Podium/PlaceLabel/{}", game.OwnPlace()));
    WriteChange(*PointsWinnerValue, details.Elo);
    WriteChange(*PointsBonusValue, details.GetBonusPoints());
    WriteChange(*PointsBoosterValue, details.GetBoosterPoints());
    WriteChange(*PointsTotalValue, game.TotalOf(seat).Rating);
    WriteChange(*ChipsTotalValue, game.TotalOf(seat).Chips);
}

void PodiumView::SetRoom(const FinalRecord& game) {
    Say(*PlaceLabel, podium::PlaceDescription(game.OwnPlace(), "Room"));
    for (const int seat : kSeats) {
        // The pedestal gives the row and the place gives the medal. For places 1, 2, 2, 4 the two
        // tied seats take rows 1 and 2, counted from 0, but both get the medal of place 2.
        const int k = game.PedestalOf(seat);
        RoomMedals[k]->SetSprite(podium::Medal(game.PlaceOf(seat)));
        RoomNames[k]->SetText(NameIn(game, seat));
        WriteChange(*RoomChipsChanges[k], game.TotalOf(seat).Chips);
    }
    SetAchievements(game, *AchivmentsRoomRoot);
}

void PodiumView::SetSingleplayer(const FinalRecord& game) {
    Say(*PlaceLabel, podium::PlaceDescription(game.OwnPlace(), "Singleplayer"));
    // This list has no medals or chips. It uses the centred name labels and turns off the ones
    // that SetRoom fills.
    MedalsRoom->SetActive(false);
    for (const int seat : kSeats) {
        const int k = game.PedestalOf(seat);
        SingleplayerNames[k]->SetText(game.Before(seat).Username()).SetActive(true);
        RoomNames[k]->SetActive(false);
        RoomChipsChanges[k]->SetActive(false);
        RoomChipsIcons[k]->SetActive(false);
    }
}

void PodiumView::SetAchievements(const FinalRecord& game, Node& root) {
    // With no achievements in the catalogue the root is left untouched, earlier icons included.
    if (Managers::Products().Achievements().empty()) return;
    // Clearing first keeps a repeated call from doubling the icons.
    root.DestroyChildren();
    for (const UserAchievement& earned : game.OwnAchievements()) {
        BuildAchievementIcon(root).Set(earned, *UserAchievementView);
    }
}

void PodiumView::ShowWithLadder(const char* clip) {
    Animation->Play(clip);
    Invoke(&PodiumView::RequestLadder, kLadderDelay);
}

Routine PodiumView::FocusOwnRow() {
    // The ladder sits under a root that is hidden until its entrance clip activates it, so the
    // scroll waits for that.
    co_await Until{[this] { return LadderRoot->IsActiveInHierarchy(); }};
    // The new rows must be laid out before the position is set, because it is a fraction of the
    // content's height.
    Layout::Flush();
    const float half = static_cast<float>(_count) * PodiumLadderItem::kHeight / 2;
    // Distance from the middle of the content to the middle of the own row, positive downwards.
    // With 11 rows, `half` is 283.25; row 5 gives 5.5 * 51.5 - 283.25 = 0, and row 8 gives 154.5.
    const float belowMiddle = (static_cast<float>(_position) + 0.5f) * PodiumLadderItem::kHeight - half;
    // Maps that distance to 1 at the top and 0 at the bottom, which centres the row in the view.
    // Of 11 rows, row 5 gives 0.5 and row 8 gives 1 - (154.5 / 185.25 + 1) / 2, about 0.08. Row 0
    // would give about 1.2, so the clamp stops it at the top.
    LadderScroll->SetNormalizedPosition(Clamp01(1 - (belowMiddle / (half - kLadderHeight / 2) + 1) / 2));
}

}  // namespace tavik
