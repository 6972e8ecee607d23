/*
 * Fills an empty server with invented players, rung by rung from the bottom. Each gets a name and
 * portrait from fixed lists, then a career and some gifts drawn from one generator with a fixed
 * seed. Because they all share that generator, adding, removing or moving a draw changes everyone
 * who comes after it. Period scores are not stored but worked out again on request.
 */
#include "devserver/accounts/Population.h"

#include "base/Algorithms.h"
#include "base/Random.h"
#include "devserver/content/Achievements.h"
#include "devserver/content/ChatGoods.h"

namespace tavik::devserver {
namespace {

struct Person {
    std::string_view Name;
    std::string_view Country;
};

constexpr Person kPeople[] = {
    {"Salome", "GEO"}, {"ნიკა", "GEO"},    {"Irakli", "GEO"}, {"მარიამი", "GEO"}, {"Dato", "GEO"},   {"Keti", "GEO"},
    {"ლევანი", "GEO"}, {"Zura", "GEO"},    {"ანა", "GEO"},    {"Sandro", "GEO"},  {"Ольга", "RUS"},  {"Дима", "RUS"},
    {"Катя", "RUS"},   {"Артём", "RUS"},   {"Света", "RUS"},  {"Pavel", "RUS"},   {"Оксана", "UKR"}, {"Taras", "UKR"},
    {"Aram", "ARM"},   {"Anahit", "ARM"},  {"Leyla", "AZE"},  {"Emre", "TUR"},    {"Eleni", "GRC"},  {"Jonas", "DEU"},
    {"Marta", "POL"},  {"Chloe", "FRA"},   {"Mateo", "ESP"},  {"Giulia", "ITA"},  {"Oliver", "GBR"}, {"Maya", "USA"},
    {"Noam", "ISR"},   {"Айгерим", "KAZ"}, {"Ilze", "LVA"},   {"Алеся", "BLR"},   {"Liam", "CAN"},   {"Sanne", "NLD"},
    {"Yuki", "JPN"},
};

/// The first rung, where everyone starts, is crowded enough for the hall of fame to show a gap.
int HeadCountOf(int rung) {
    // With 36 rungs this makes 48 + 34 * 6 + 12 = 264 players.
    return rung == 0 ? 48 : rung == kTopRung ? 12 : 6;
}

void InventCareer(Account& player, int rung, Random& dice) {
    player.Ladder.Rung = rung;
    // The lower bound is a fifth of a rung above the floor, so nobody starts near deflation: on
    // rung 3 it is 320.
    player.Ladder.Rating = dice.Range(FloorOf(rung) + kRungHeight / 5, CeilingOf(rung));
    player.Ladder.Change = dice.Range(-1, 3) * 10;
    player.Chips = dice.Range(30, 200 + 40 * rung) * 10;
    player.PaidGroup = dice.Range(0, 4) == 0;
    // The games total is the sum over the four places, and the first place gives the wins, so a
    // profile's figures agree with its feats.
    for (int& games : player.Places) {
        games = dice.Range(1 + 4 * rung, 6 + 7 * rung);
        player.AddFeat(feat::kGames, games);
    }
    player.AddFeat(feat::kWins, player.Places[0]);
    player.AddFeat(feat::kPromotions, rung);
    for (const auto name : {feat::kBestStreak, feat::kAllTricks, feat::kTwoTaviks, feat::kGiftsSent}) {
        player.AddFeat(name, dice.Range(0, 3 + rung / 2));
    }
}

ReceivedGift InventGift(Accounts& accounts, DateTime now, Random& dice) {
    return {
        .Id = accounts.NewItemId(),
        .GiftId = kGifts[dice.Range(0, CountOf(kGifts))].Id,
        .SenderId = dice.Range(1, CountOf(accounts.All())),
        .Count = dice.Range(1, 4),
        .Sent = now - std::chrono::hours(dice.Range(1, 200)),
        .Expires = now + std::chrono::days(365),
    };
}

}  // namespace

void Populate(Accounts& accounts, DateTime now) {
    // A seed of its own, not the server's, gives the same players whatever the options say.
    Random dice(0);
    for (int rung = 0; rung <= kTopRung; ++rung) {
        for (int i = 0; i < HeadCountOf(rung); ++i) {
            // Read before the player is added, so it is one less than the new id. It also walks
            // the name and portrait lists round and round.
            const int serial = CountOf(accounts.All());
            const auto& [name, country] = kPeople[serial % CountOf(kPeople)];
            // The list has 37 names, so serial 37 takes the first name again and appends 37 to
            // keep it distinct.
            const bool isNamesake = serial >= CountOf(kPeople);
            Account& player = accounts.Add(fmt::format("{}{}", name, isNamesake ? std::to_string(serial) : ""), now);
            player.MadeUp = true;
            player.Country = country;
            player.Avatar = fmt::format("/portraits/{}.png", kPortraits[serial % CountOf(kPortraits)].Codename);
            InventCareer(player, rung, dice);
            for (int gifts = dice.Range(0, 4); gifts > 0; --gifts) {
                player.Gifts.push_back(InventGift(accounts, now, dice));
            }
        }
    }
}

int MadeUpScore(const Account& account, DateTime start, int range) {
    // Seeding with the period's start and the id gives the same score each time the same range is
    // asked for, and a new draw when the next period begins. Real players get 0, so a caller can
    // add this to their own points.
    return account.MadeUp ? Random(start.time_since_epoch().count() + account.Id).Range(0, range) : 0;
}

}  // namespace tavik::devserver
