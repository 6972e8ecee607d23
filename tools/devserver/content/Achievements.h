/*
 * Lists the achievements and works out from an account's counters how often each one has been
 * earned. No result is stored: TimesEarnedBy divides the counter by the goal on each call, and
 * HeldBy wraps the number for the client. Changing a goal or a feat in the table therefore changes
 * at once what existing accounts hold.
 */
#pragma once

#include "devserver/accounts/Account.h"
#include "devserver/content/Words.h"
#include "devserver/wire/Wire.h"

namespace tavik::devserver {

/// The names of what an account counts towards its achievements.
namespace feat {
// These texts are the keys by which an account's counters are looked up, so whoever counts and the
// table below must use the same constant; SendGift, for one, adds to `kGiftsSent`. After a change
// of text, counts under the old key are no longer found.
inline constexpr std::string_view kGames = "games", kWins = "wins", kStreak = "streak", kBestStreak = "best streak",
                                  kExactRuns = "exact runs", kAllTricks = "all tricks", kZeroBids = "zero bids",
                                  kTwoTaviks = "two taviks", kComebacks = "comebacks", kPromotions = "promotions",
                                  kGiftsSent = "gifts sent", kMessages = "messages", kMostChips = "most chips";
}

/// Earned when a feat reaches its goal.
struct Achievement {
    // Once stops at the first time the goal is reached; Again counts each further full goal as
    // well.
    enum Repeat { Once, Again };

    int TimesEarnedBy(const Account& account) const {
        // Whole division drops what is left over. For a goal of 10, a count of 9 gives 0 and a
        // count of 25 gives 2, which Once cuts down to 1.
        const int times = account.Feat(Feat) / Goal;
        return Repeats == Again ? times : std::min(times, 1);
    }
    // A record is made even when nothing has been earned yet; its size is then 0.
    Wire HeldBy(const Account& account) const {
        return Wire::Object({{"achievement_id", Id}, {"user_id", account.Id}, {"size", TimesEarnedBy(account)}});
    }

    // The table fills these fields by position, so their order here must match its rows. Ids are
    // not repeated in it.
    int Id;
    std::string_view Codename;
    // Several achievements may share one feat. The wins serve goals of 1, 10 and 100, so an
    // account with 10 wins holds the first two and gets 0 for the third.
    std::string_view Feat;
    // Must not be 0, because TimesEarnedBy divides by it. Since the result follows the counter, an
    // achievement on a count that falls would be lost again.
    int Goal;
    // With a goal of 1, Again makes the size equal to the counter: three promotions give 3.
    Repeat Repeats;
    // The table gives each text in English, Russian and Georgian, in this order.
    Words Name;
    Words Description;
};

// clang-format off
inline constexpr Achievement kAchievements[] = {
    {301, "first_win", feat::kWins, 1, Achievement::Once, {"First win", "Первая победа", "პირველი გამარჯვება"},
     {"Win a rating game", "Выиграйте рейтинговую игру", "მოიგეთ სარეიტინგო თამაში"}},
    {302, "wins_10", feat::kWins, 10, Achievement::Once, {"Contender", "Претендент", "პრეტენდენტი"},
     {"Win 10 rating games", "Выиграйте 10 рейтинговых игр", "მოიგეთ 10 სარეიტინგო თამაში"}},
    {303, "wins_100", feat::kWins, 100, Achievement::Once, {"Champion", "Чемпион", "ჩემპიონი"},
     {"Win 100 rating games", "Выиграйте 100 рейтинговых игр", "მოიგეთ 100 სარეიტინგო თამაში"}},
    {304, "games_100", feat::kGames, 100, Achievement::Once, {"Regular", "Завсегдатай", "მუდმივი სტუმარი"},
     {"Play 100 rating games", "Сыграйте 100 рейтинговых игр", "ითამაშეთ 100 სარეიტინგო თამაში"}},
    {305, "win_streak", feat::kBestStreak, 3, Achievement::Once, {"On a roll", "В ударе", "ეშხში"},
     {"Win three games in a row", "Выиграйте три игры подряд", "მოიგეთ ზედიზედ სამი თამაში"}},
    {306, "exact_bids", feat::kExactRuns, 1, Achievement::Again, {"Sharpshooter", "Снайпер", "სნაიპერი"},
     {"Make four bids in a row exactly", "Выполните четыре заказа подряд", "ზუსტად შეასრულეთ ზედიზედ ოთხი განაცხადი"}},
    {307, "all_tricks", feat::kAllTricks, 1, Achievement::Again, {"Clean sweep", "Всё моё", "ყველაფერი ჩემია"},
     {"Bid and take every trick of a deal", "Закажите и возьмите все взятки раздачи",
      "შეუკვეთეთ და წაიღეთ დარიგების ყველა ხელი"}},
    {308, "zero_hero", feat::kZeroBids, 10, Achievement::Once, {"Zero hero", "Мастер паса", "პასის ოსტატი"},
     {"Pass and take nothing 10 times", "10 раз спасуйте и ничего не возьмите", "10-ჯერ თქვით პასი და არაფერი წაიღოთ"}},
    {309, "two_taviks", feat::kTwoTaviks, 1, Achievement::Again, {"Sun and moon", "Солнце и луна", "მზე და მთვარე"},
     {"Hold both Tavik cards in one deal", "Получите оба Тавика в одной раздаче", "მიიღეთ ორივე ტავიკი ერთ დარიგებაში"}},
    {310, "comeback", feat::kComebacks, 1, Achievement::Again, {"Comeback", "Возвращение", "დაბრუნება"},
     {"Win after being last at half-time", "Победите, будучи последним в середине игры",
      "მოიგეთ, როცა შუა თამაშში ბოლო იყავით"}},
    {311, "promotion", feat::kPromotions, 1, Achievement::Again, {"Moving up", "На повышение", "წინსვლა"},
     {"Win a promotion series", "Выиграйте серию за повышение", "მოიგეთ დაწინაურების სერია"}},
    {312, "generous", feat::kGiftsSent, 10, Achievement::Once, {"Generous", "Щедрая душа", "გულუხვი"},
     {"Send 10 gifts", "Отправьте 10 подарков", "გაგზავნეთ 10 საჩუქარი"}},
    {313, "friendly", feat::kMessages, 25, Achievement::Once, {"Good company", "Душа компании", "სუფრის გული"},
     {"Send 25 messages at the table", "Отправьте 25 сообщений за столом", "გაგზავნეთ 25 შეტყობინება მაგიდასთან"}},
    {314, "chip_hoard", feat::kMostChips, 10000, Achievement::Once, {"Treasurer", "Казначей", "ხაზინადარი"},
     {"End a game with 10,000 chips", "Закончите игру с 10 000 фишек", "დაასრულეთ თამაში 10 000 ჩიპით"}},
};
// clang-format on

}  // namespace tavik::devserver
