#pragma once

#include "devserver/content/Words.h"

// What the store sells. Ids are stored with the accounts, so they never change.
namespace tavik::devserver {

/// Sold for money, in the sandbox. Boosters and skins are described in their own tables.
struct Product {
    int Id;
    std::string_view Codename;
    std::string_view Category;
    std::string_view Price;
    Words Name;
    int Chips = 0;
    int PaidGroup = 0;
};

struct Booster {
    bool IsTimed() const { return Days > 0; }

    int Id;
    std::string_view Codename;
    std::string_view Price;
    int Uses;
    int Days;
    /// Added to the rating points of a game that gains some.
    int BonusPercent;
    Words Name;
    /// {0} stands for what is left of the player's unit.
    Words Description;
};

struct Skin {
    enum Kind { Table, Deck };

    int Id;
    std::string_view Codename;
    Kind Type;
    /// 0 for the skins that everyone has.
    int PriceChips;
    std::string_view Price;
    Words Name;
    Words Description;
};

inline constexpr std::string_view kStarterPack = "starter_pack";
inline constexpr std::string_view kNameChange = "change_username";
inline constexpr std::string_view kStarterPackItems[] = {"chips_pack_03", "booster_helper_1", "premium_profile"};

// clang-format off
inline constexpr Product kProducts[] = {
    {1, "chips_pack_01", "currency_pack", "0.99", {"Handful of chips", "Горсть фишек", "ერთი მუჭა ჩიპი"}, 300},
    {2, "chips_pack_02", "currency_pack", "2.49", {"Stack of chips", "Стопка фишек", "ჩიპების დასტა"}, 900},
    {3, "chips_pack_03", "currency_pack", "3.99", {"Bag of chips", "Мешок фишек", "ჩიპების ტომარა"}, 1500},
    {4, "chips_pack_04", "currency_pack", "19.99", {"Chest of chips", "Сундук фишек", "ჩიპების სკივრი"}, 9000},
    {5, "premium_profile", "profile", "4.99", {"Premium profile", "Премиум-профиль", "პრემიუმ პროფილი"}, 0, 1},
    {6, "tavik_premium_profile", "profile", "4.99", {"Premium profile", "Премиум-профиль", "პრემიუმ პროფილი"}, 0, 1},
    {7, "vip_profile", "profile", "9.99", {"VIP profile", "VIP-профиль", "VIP პროფილი"}, 0, 2},
    {8, "tavik_vip_profile", "profile", "9.99", {"VIP profile", "VIP-профиль", "VIP პროფილი"}, 0, 2},
    {9, "coffee_cup", "coffee_cup", "1.99", {"Cup of coffee", "Чашка кофе", "ფინჯანი ყავა"}},
    {10, kNameChange, "change_username", "0.99", {"New name", "Новое имя", "ახალი სახელი"}},
    {11, kStarterPack, "products_pack", "5.99", {"Starter pack", "Набор новичка", "დამწყების ნაკრები"}},
};

inline constexpr std::string_view kShield = "booster_protection_loose";
inline constexpr std::string_view kSeriesShield = "booster_protection_promo";
inline constexpr std::string_view kFullShield = "booster_iddqd";
inline constexpr std::string_view kAssistant = "booster_bot_assistant";

inline constexpr Booster kBoosters[] = {
    {101, "booster_helper_1", "1.99", 0, 30, 0, {"Helper", "Помощник", "დამხმარე"},
     {"Shows scores at the table and dims cards you cannot play {0}",
      "Показывает счёт за столом и затемняет недоступные карты {0}",
      "მაგიდასთან აჩვენებს ქულებს და აბნელებს მიუწვდომელ კარტებს {0}"}},
    {102, "booster_multiply_1", "0.99", 5, 0, 50, {"Rating ×1.5", "Рейтинг ×1,5", "რეიტინგი ×1,5"},
     {"Half as much rating again for a win {0}", "В полтора раза больше рейтинга за победу {0}",
      "ერთნახევარჯერ მეტი რეიტინგი მოგებისთვის {0}"}},
    {103, "booster_multiply_2", "1.99", 5, 0, 100, {"Rating ×2", "Рейтинг ×2", "რეიტინგი ×2"},
     {"Twice the rating for a win {0}", "Вдвое больше рейтинга за победу {0}", "ორჯერ მეტი რეიტინგი მოგებისთვის {0}"}},
    {104, "booster_multiply_3", "2.99", 5, 0, 200, {"Rating ×3", "Рейтинг ×3", "რეიტინგი ×3"},
     {"Three times the rating for a win {0}", "Втрое больше рейтинга за победу {0}",
      "სამჯერ მეტი რეიტინგი მოგებისთვის {0}"}},
    {105, kShield, "1.49", 3, 0, 0, {"Shield", "Щит", "ფარი"},
     {"A lost game costs no rating {0}", "Поражение не отнимает рейтинг {0}", "წაგება რეიტინგს არ გაკლებთ {0}"}},
    {106, kSeriesShield, "1.99", 1, 0, 0, {"Series shield", "Щит серии", "სერიის ფარი"},
     {"A lost promotion game does not count {0}", "Поражение в серии не засчитывается {0}",
      "სერიაში წაგება არ ჩაითვლება {0}"}},
    {107, kFullShield, "4.99", 0, 3, 0, {"Invincible", "Неуязвимость", "უძლეველი"},
     {"No loss counts while it lasts {0}", "Пока действует, поражения не засчитываются {0}",
      "სანამ მოქმედებს, წაგება არ ითვლება {0}"}},
    {108, kAssistant, "1.49", 0, 30, 0, {"Assistant", "Ассистент", "ასისტენტი"},
     {"Ten more seconds for each move before a bot steps in {0}", "Ещё десять секунд на ход, прежде чем вступит бот {0}",
      "კიდევ ათი წამი სვლისთვის, სანამ ბოტი ჩაერთვება {0}"}},
};

inline constexpr Skin kSkins[] = {
    {201, "table_standard", Skin::Table, 0, "", {"Green felt", "Зелёное сукно", "მწვანე მაუდი"},
     {"The table everyone knows", "Стол, знакомый каждому", "ყველასთვის ნაცნობი მაგიდა"}},
    {202, "table_midnight", Skin::Table, 600, "1.49", {"Starry night", "Звёздная ночь", "ვარსკვლავიანი ღამე"},
     {"For games that run late", "Для партий допоздна", "გვიანი თამაშებისთვის"}},
    {203, "table_tavern", Skin::Table, 1500, "2.99", {"Old tavern", "Старая таверна", "ძველი დუქანი"},
     {"Warm wood and good company", "Тёплое дерево и хорошая компания", "თბილი ხე და კარგი კომპანია"}},
    {204, "deck_standard", Skin::Deck, 0, "", {"Classic", "Классика", "კლასიკური"},
     {"Clear faces on cream paper", "Чёткие карты на светлой бумаге", "მკაფიო კარტები ღია ქაღალდზე"}},
    {205, "deck_midnight", Skin::Deck, 800, "1.99", {"Masquerade", "Маскарад", "მასკარადი"},
     {"A dark deck in masks", "Тёмная колода в масках", "მუქი დასტა ნიღბებით"}},
    {206, "deck_forest", Skin::Deck, 2000, "3.99", {"Forest court", "Лесной двор", "ტყის სამეფო კარი"},
     {"The beasts wear the crowns", "Короны носят звери", "გვირგვინები ცხოველებს ადგათ"}},
};
// clang-format on

}  // namespace tavik::devserver
