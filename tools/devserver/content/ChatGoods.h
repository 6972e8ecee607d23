#pragma once

#include "devserver/content/Words.h"

// What players send each other. Smiles, gifts and portraits are drawn from the emoji font when the server is built.
namespace tavik::devserver {

/// A tab of a chat panel.
struct ChatTag {
    int Id;
    std::string_view Codename;
    std::string_view Type;
    std::string_view Icon;
    Words Name;
};

struct Phrase {
    int Id;
    std::string_view Codename;
    std::string_view Tag;
    Words Name;
};

struct Smile {
    int Id;
    std::string_view Codename;
    std::string_view Tag;
    std::string_view Emoji;
};

struct Gift {
    static constexpr int kHoursShown = 7 * 24;

    int Id;
    std::string_view Codename;
    std::string_view Tag;
    std::string_view Emoji;
    int PriceChips;
    Words Name;
};

/// The picture of a made-up player.
struct Portrait {
    std::string_view Codename;
    std::string_view Emoji;
};

/// A zip of the pictures of all smiles or all gifts.
struct Pack {
    int Id;
    std::string_view Codename;
    std::string_view Type;
    Words Name;
};

/// The "type" of a chat item and of a chat message.
enum class ChatType { Phrase = 0, Gift = 3, Smile = 4 };

inline constexpr Pack kSmilePack = {1, "smiles", "smiles", {"Smiles", "Смайлы", "სმაილები"}};
inline constexpr Pack kGiftPack = {2, "gifts", "virtual_gifts", {"Gifts", "Подарки", "საჩუქრები"}};

// clang-format off
inline constexpr ChatTag kChatTags[] = {
    {401, "greetings", "phrases", "", {"Greetings", "Приветствия", "მისალმება"}},
    {402, "play", "phrases", "", {"The game", "Игра", "თამაში"}},
    {403, "feelings", "phrases", "", {"Feelings", "Эмоции", "ემოციები"}},
    {404, "faces", "smiles", "smile_grin", {"Faces", "Лица", "სახეები"}},
    {405, "gestures", "smiles", "smile_thumbs_up", {"Gestures", "Жесты", "ჟესტები"}},
    {406, "cats", "smiles", "smile_cat_grin", {"Cats", "Коты", "კატები"}},
    {407, "flowers", "virtual_gifts", "gift_rose", {"Flowers", "Цветы", "ყვავილები"}},
    {408, "treats", "virtual_gifts", "gift_cake", {"Treats", "Угощения", "ნუგბარი"}},
    {409, "treasures", "virtual_gifts", "gift_gem", {"Treasures", "Ценности", "განძი"}},
};

inline constexpr Phrase kPhrases[] = {
    {501, "phrase_hello", "greetings", {"Hello, everyone!", "Всем привет!", "გამარჯობა ყველას!"}},
    {502, "phrase_good_luck", "greetings", {"Good luck!", "Удачи!", "წარმატებები!"}},
    {503, "phrase_thanks", "greetings", {"Thank you!", "Спасибо!", "მადლობა!"}},
    {504, "phrase_welcome_back", "greetings", {"Welcome back!", "С возвращением!", "კეთილი იყოს დაბრუნება!"}},
    {505, "phrase_good_game", "greetings", {"Good game!", "Хорошая игра!", "კარგი თამაში იყო!"}},
    {506, "phrase_bye", "greetings", {"See you!", "До встречи!", "შეხვედრამდე!"}},
    {507, "phrase_well_played", "play", {"Well played!", "Отличный ход!", "კარგი სვლაა!"}},
    {508, "phrase_hurry", "play", {"Your move!", "Ваш ход!", "თქვენი სვლაა!"}},
    {509, "phrase_thinking", "play", {"Let me think…", "Дайте подумать…", "მაცადეთ, ვიფიქრო…"}},
    {510, "phrase_mine", "play", {"This one is mine", "Эта взятка моя", "ეს ხელი ჩემია"}},
    {511, "phrase_take_it", "play", {"Take it, please", "Забирайте", "წაიღეთ, გეთაყვა"}},
    {512, "phrase_bold", "play", {"A bold bid!", "Смелый заказ!", "თამამი განაცხადია!"}},
    {513, "phrase_cards", "play", {"What a hand!", "Ну и карты!", "ეს რა კარტია!"}},
    {514, "phrase_planned", "play", {"Just as planned", "Всё по плану", "ყველაფერი გეგმის მიხედვით"}},
    {515, "phrase_wow", "feelings", {"Wow!", "Ого!", "ვაა!"}},
    {516, "phrase_oops", "feelings", {"Oops!", "Ой!", "უი!"}},
    {517, "phrase_sorry", "feelings", {"Sorry!", "Извините!", "ბოდიში!"}},
    {518, "phrase_close", "feelings", {"That was close", "Чуть не попался", "ცოტაც და…"}},
    {519, "phrase_lucky", "feelings", {"Lucky you!", "Везёт же!", "რა იღბალია!"}},
    {520, "phrase_not_my_day", "feelings", {"Not my day", "Не мой день", "ჩემი დღე არ არის"}},
};

inline constexpr Smile kSmiles[] = {
    {601, "smile_grin", "faces", "😀"}, {602, "smile_laugh", "faces", "😂"},
    {603, "smile_wink", "faces", "😉"}, {604, "smile_blush", "faces", "😊"},
    {605, "smile_love", "faces", "😍"}, {606, "smile_cool", "faces", "😎"},
    {607, "smile_kiss", "faces", "😘"}, {608, "smile_tongue", "faces", "😜"},
    {609, "smile_think", "faces", "🤔"}, {610, "smile_smirk", "faces", "😏"},
    {611, "smile_neutral", "faces", "😐"}, {612, "smile_eye_roll", "faces", "🙄"},
    {613, "smile_wow", "faces", "😮"}, {614, "smile_scream", "faces", "😱"},
    {615, "smile_sweat", "faces", "😅"}, {616, "smile_sad", "faces", "😢"},
    {617, "smile_sob", "faces", "😭"}, {618, "smile_angry", "faces", "😠"},
    {619, "smile_sleep", "faces", "😴"}, {620, "smile_party", "faces", "🥳"},
    {621, "smile_angel", "faces", "😇"}, {622, "smile_devil", "faces", "😈"},
    {623, "smile_hush", "faces", "🤫"}, {624, "smile_mind_blown", "faces", "🤯"},
    {625, "smile_thumbs_up", "gestures", "👍"}, {626, "smile_thumbs_down", "gestures", "👎"},
    {627, "smile_clap", "gestures", "👏"}, {628, "smile_wave", "gestures", "👋"},
    {629, "smile_ok", "gestures", "👌"}, {630, "smile_fingers_crossed", "gestures", "🤞"},
    {631, "smile_handshake", "gestures", "🤝"}, {632, "smile_please", "gestures", "🙏"},
    {633, "smile_strong", "gestures", "💪"}, {634, "smile_hooray", "gestures", "🙌"},
    {635, "smile_cat_grin", "cats", "😸"}, {636, "smile_cat_laugh", "cats", "😹"},
    {637, "smile_cat_love", "cats", "😻"}, {638, "smile_cat_smirk", "cats", "😼"},
    {639, "smile_cat_kiss", "cats", "😽"}, {640, "smile_cat_shock", "cats", "🙀"},
    {641, "smile_cat_sad", "cats", "😿"}, {642, "smile_cat_grumpy", "cats", "😾"},
};

inline constexpr Gift kGifts[] = {
    {701, "gift_rose", "flowers", "🌹", 10, {"Rose", "Роза", "ვარდი"}},
    {702, "gift_tulip", "flowers", "🌷", 10, {"Tulip", "Тюльпан", "ტიტა"}},
    {703, "gift_sunflower", "flowers", "🌻", 15, {"Sunflower", "Подсолнух", "მზესუმზირა"}},
    {704, "gift_clover", "flowers", "🍀", 20, {"Lucky clover", "Клевер на удачу", "იღბლის სამყურა"}},
    {705, "gift_cactus", "flowers", "🌵", 20, {"Cactus", "Кактус", "კაქტუსი"}},
    {706, "gift_bouquet", "flowers", "💐", 50, {"Bouquet", "Букет", "თაიგული"}},
    {707, "gift_coffee", "treats", "☕", 10, {"Coffee", "Кофе", "ყავა"}},
    {708, "gift_grapes", "treats", "🍇", 10, {"Grapes", "Виноград", "ყურძენი"}},
    {709, "gift_ice_cream", "treats", "🍨", 15, {"Ice cream", "Мороженое", "ნაყინი"}},
    {710, "gift_chocolate", "treats", "🍫", 15, {"Chocolate", "Шоколад", "შოკოლადი"}},
    {711, "gift_dumpling", "treats", "🥟", 20, {"Dumpling", "Хинкали", "ხინკალი"}},
    {712, "gift_wine", "treats", "🍷", 30, {"Glass of wine", "Бокал вина", "ჭიქა ღვინო"}},
    {713, "gift_cake", "treats", "🎂", 50, {"Cake", "Торт", "ტორტი"}},
    {714, "gift_balloon", "treasures", "🎈", 15, {"Balloon", "Шарик", "ბუშტი"}},
    {715, "gift_teddy", "treasures", "🧸", 60, {"Teddy bear", "Мишка", "დათუნია"}},
    {716, "gift_trophy", "treasures", "🏆", 150, {"Trophy", "Кубок", "თასი"}},
    {717, "gift_ring", "treasures", "💍", 250, {"Ring", "Кольцо", "ბეჭედი"}},
    {718, "gift_crown", "treasures", "👑", 500, {"Crown", "Корона", "გვირგვინი"}},
    {719, "gift_gem", "treasures", "💎", 1200, {"Diamond", "Бриллиант", "ბრილიანტი"}},
};

inline constexpr Portrait kPortraits[] = {
    {"fox", "🦊"}, {"bear", "🐻"}, {"panda", "🐼"}, {"tiger", "🐯"}, {"lion", "🦁"},
    {"koala", "🐨"}, {"frog", "🐸"}, {"owl", "🦉"}, {"wolf", "🐺"}, {"rabbit", "🐰"},
    {"cat", "🐱"}, {"dog", "🐶"}, {"monkey", "🐵"}, {"penguin", "🐧"}, {"hamster", "🐹"},
    {"raccoon", "🦝"}, {"unicorn", "🦄"}, {"octopus", "🐙"}, {"hedgehog", "🦔"},
};
// clang-format on

}  // namespace tavik::devserver
