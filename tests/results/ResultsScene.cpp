/*
 * Sets up the end-of-game screens for a test and makes the game records that they show. Build
 * prepares the server's answer, then adds the table, the felt and the views, and the constructor
 * waits until the catalogue has arrived. The table and the opening callback write into one set of
 * notes, which a test can read or change. Build runs while Views is being initialized, so the
 * members that it uses must stay declared before Views.
 */
#include "results/ResultsScene.h"

#include "base/Text.h"
#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/ui/Kit.h"
#include "core/ui/popups/MessagePopups.h"

namespace tavik {

// Keeps the notes by reference, so a test that sets HasHelper midway changes what the table
// answers from then on.
class ScriptedTable : public LiveTable {
public:
    explicit ScriptedTable(ResultsScene::Notes& notes) : _notes(notes) {}
    void OnAdded() override { BecomeInstance(); }

    bool Helper1Active() const override { return _notes.HasHelper; }
    bool ScoreNamesEnabled() const override { return true; }
    void GetAdsBonus() override { ++_notes.BonusRequests; }
    void OneMoreGame() override { ++_notes.Rematches; }
    void ExitToMainMenu() override { ++_notes.Exits; }

    bool IsSinglePlayer() const override { return false; }
    bool IsUserMissed() const override { return false; }
    bool IsTavikOptionSuitOrderedForMainPlayer() const override { return false; }
    const UserItem* FindPlayerItem(std::string_view) const override { return nullptr; }
    Anchor AnchorOf(int) const override { return {}; }
    void SendChatMessage(const ProductDescription&, int) override {}
    void SendVirtualGift(const ProductDescription&, int, int, bool, bool) override {}
    void SendVirtualGift(const ProductDescription&, const std::string&, int, bool, bool) override {}
    void UpdateIsChatAllowed(bool) override {}
    void UpdateIsVirtualGiftsAllowed(bool) override {}
    void ResortMainHand() override {}
    void RebulidMainHand() override {}
    void GetUpdateGame() override {}
    void NextAction() override {}

private:
    ResultsScene::Notes& _notes;
};

ResultsScene::ResultsScene(const char* catalogue) : Views(Build(catalogue)) {
    Player.Until("the catalogue", [] { return Managers::Products().HasCatalogue(); });
}

ResultViews ResultsScene::Build(const char* catalogue) {
    const char* size = std::getenv("TAVIK_SIZE");
    // Both numbers must be readable, as in "1280x720", or the screen keeps its size. This comes
    // before the views are built.
    if (Vec2 pixels; size && std::sscanf(size, "%fx%f", &pixels.x, &pixels.y) == 2) Screen::Current().SetSize(pixels);
    // The answer is in place before the product manager is first called. The result of that call
    // is dropped, as the constructor does the waiting.
    Game.Server->Answer("/api/purchase/products", catalogue);
    Managers::Products();
    if (const char* language = std::getenv("TAVIK_LANGUAGE")) Player.Language(language);

    auto& table = Player.Canvas().Add<ScriptedTable>(Table);
    ui::Felt(Player.Canvas());
    const ResultViews views = BuildResultViews(Player.Canvas());
    views.OnOpening({table, [this] { ++Table.Openings; }});
    ui::AddMessagePopups(Player.Canvas());
    return views;
}

void ResultsScene::TearDown() {
    // This runs after each test, so a missing term or a cut-off label also fails tests that look
    // at neither.
    EXPECT_EQ(Localization::Current().MissingTerms(), std::vector<std::string>());
    EXPECT_FALSE(Game.Log.Contains("A label is cut off")) << Game.Log.Text();
}

GameCommandDTO ResultsScene::Record(RoomType type) {
    constexpr PerSeat<const char*> kNames{{"Марина", "Guest", "ლევანი", "Konstantin the Great"}};
    constexpr PerSeat<int> kChanges{{-20, 50, 10, 0}};

    GameCommandDTO record;
    record.RoomType = type;
    record.Position = 2;
    record.Result = {{1, 4}, {2, 1}, {3, 2}, {4, 3}};
    for (const int seat : kSeats) {
        UserItem& player = record.Players.emplace_back();
        player.Id = std::to_string(100 + seat);
        player.Position = seat;
        player.Username = kNames[seat];

        UserRating profile;
        profile.SetUsername(kNames[seat]);
        profile.Id = player.Id;
        profile.League = TLeague::silver;
        profile.Division = 1;
        profile.DivisionRank = 14;
        profile.DivisionMin = 1000;
        profile.DivisionMax = 1500;
        profile.Rating = 1180;
        // Users takes the profile before the change and UpdatedUsers after it, so the two copies
        // must stay in this order. Seat 1 goes from 1180 to 1160 and has -20 rating and -100 chips
        // in its total.
        record.Users[seat] = profile;
        profile.RatingDiff = kChanges[seat];
        profile.Rating += kChanges[seat];
        record.UpdatedUsers[seat] = profile;
        record.Total.emplace(seat, Json::Object({{"rating", kChanges[seat]}, {"chips", 5 * kChanges[seat]}}));
    }
    return record;
}

Json ResultsScene::Line(const char* source, const char* which, int rating) {
    return Json::Object({{"source", source}, {"sourcex", which}, {"rating", rating}});
}

void ResultsScene::Reward(GameCommandDTO& record, int seat, const std::vector<Json>& lines) {
    const Json reward = Json::Object({{"elo", 30}, {"details", Json::Array(lines)}});
    // A second call for the same seat replaces the first reward, so a seat's lines have to come in
    // one call. The elo stays 30 whatever the lines add up to.
    record.ScoreDetailing.insert_or_assign(seat, ScoreDetailing(reward));
}

void ResultsScene::StartSeries(UserRating& player, int size, std::vector<bool> history) {
    player.PromoDTO.PromoGame = true;
    player.PromoDTO.PromoSize = size;
    player.PromoDTO.PromoType = size == 5 ? 1 : 0;
    // A majority wins the series: 2 of 3 games, or 3 of 5.
    player.PromoDTO.PromoWinCount = size / 2 + 1;
    player.PromoDTO.PromoHistory = std::move(history);
}

std::string ResultsScene::PicturesIn(const Node& node) {
    // An inactive node hides its whole branch, even where children are active themselves.
    if (!node.IsActive()) return {};
    std::vector<std::string> names;
    if (const Image* image = node.Get<Image>(); image && image->GetSprite()) {
        const std::string name = image->GetSprite().Name();
        // A blank and one last character are the variant, so "dot 2" is reported as "dot".
        names.push_back(name.size() > 2 && name[name.size() - 2] == ' ' ? name.substr(0, name.size() - 2) : name);
    }
    for (const Node& child : node.Children()) {
        // Branches without pictures are left out, or Join would leave double blanks in the text
        // that tests compare.
        if (std::string inner = PicturesIn(child); !inner.empty()) names.push_back(std::move(inner));
    }
    return Join(names, " ");
}

void ResultsScene::WatchAdvertisement(const std::string& button) {
    Player.Tap(button);
    Player.Wait(6);
    Player.Tap("SandboxAd/Close");
    Player.Wait(0.1);
}

}  // namespace tavik
