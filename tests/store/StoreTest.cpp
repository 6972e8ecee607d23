/*
 * Drives the store through a test game with a scripted server, device and clock: prices,
 * purchases, offers, skins, tabs, advertisements and the flying chips. The usual pattern is to
 * arrange the server's answer or the saved preferences, act through a manager or a popup, let game
 * or view time run, and then look at what is on screen, in the log or among the requests. Managers
 * and popups are reached through shared accessors, so state lasts within a test until Restart.
 */
#include <gmock/gmock.h>

#include "base/DateTime.h"
#include "core/SignInState.h"
#include "core/catalogue/ProductListManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/Kit.h"
#include "core/ui/controls/TabGroup.h"
#include "core/ui/popups/PopupController.h"
#include "net/HttpResponseResult.h"
#include "store/InAppManager.h"
#include "store/SkusStorage.h"
#include "store/StoreLayout.h"
#include "store/ads/AdsMediationManager.h"
#include "store/chips/CoinsSpawner.h"
#include "store/chips/CurrencyCounter.h"
#include "store/offers/SpecialOffersManager.h"
#include "store/screens/StoreView.h"
#include "store/skins/SkinsStore.h"
#include "support/TestGame.h"
#include "support/TestView.h"

namespace tavik {
namespace {

using namespace std::chrono_literals;

class StoreTest : public testing::Test {
protected:
    // The expiry is counted from the app's own clock, so an offer is arranged after any restart.
    // The answer must be in place before GetCurrentOffer asks for it.
    void AnswerWithOffer(std::string codename, int views, DateTime::duration left) {
        const Json offer = Json::Object({{"id", 1},
                                         {"codename", std::move(codename)},
                                         {"views", views},
                                         {"expired_at", ParseHelper::EncodeDateTime(App().Time().UtcNow() + left)}});
        game.Server->Answer("/special_offers/current", Json::Object({{"data", Json::Array({offer})}}).ToString());
    }

    TestGame game;
};

TEST_F(StoreTest, PricesOutliveTheRunAndTheFirstOfTwoWins) {
    EXPECT_TRUE(SkusStorage::GetSkuInfo("coffee_cup").isEmpty);
    SkusStorage::SetSkus({{.productId = "coffee_cup", .price = "1.99"}, {.productId = "coffee_cup", .price = "9"}});
    // Prices are read back after a restart, which shows that they were stored and not merely held
    // in memory. An unknown product has the price "?".
    game.Restart();
    EXPECT_EQ(SkusStorage::GetSkuInfo("coffee_cup").price, "1.99");
    EXPECT_EQ(SkusStorage::GetSkuInfo("tea").price, "?");
}

TEST_F(StoreTest, ARefusedPurchaseIsAnnouncedBeforeItsPopupOpens) {
    TestView view(App());
    ui::Dialog(view.Canvas(), PopupType::NoChips, {});
    std::vector<bool> wasOpen;
    // The handler notes whether the popup is open at the moment the failure is announced. Checking
    // afterwards could not show the order of the two.
    Managers::InApp().SubscribeInternalProductFailedEvent(
        {App(), [&] { wasOpen.push_back(Popups().IsOpen(PopupType::NoChips)); }});

    Managers::InApp().PurchaseInternalSkin("deck_forest");
    game.Run(0.1);
    EXPECT_TRUE(game.Log.Contains(">deck_forest<, responce: , error code: -1"));
    // This refusal, code 6, is the one that leads to the popup. The second false in the list also
    // shows that the skin's failure before it had left the popup closed.
    game.Server->Answer("/internal_gift", R"({"code": 6})", 400);
    Managers::InApp().PurchaseInternalGift("rose", "7", 1, false, false);
    game.Run(0.1);
    EXPECT_THAT(wasOpen, testing::ElementsAre(false, false));
    EXPECT_TRUE(Popups().IsOpen(PopupType::NoChips));
}

TEST_F(StoreTest, ThePurchaseServiceTellsOfTheDeviceOnceWhenItStarts) {
    game.Device->Advertising = {"id", true};
    // The call is made for its effect, starting the service, and its result is not used. The
    // advertising data is set beforehand so that it is there to be sent.
    Managers::InApp();
    for (int signIn = 0; signIn < 2; ++signIn) {
        Managers::SignIn().PassedAuthorization.Raise(HttpResponseResult{});
        game.Run(0.1);
    }
    EXPECT_EQ(game.Server->RequestsTo("/api/purchase/adid").size(), 1u);
    EXPECT_EQ(game.Server->RequestsTo("/api/purchase/games").size(), 1u);
}

// A starter pack with no views shows even with 200 hours left. After one view it shows again at 71
// hours but not at 73, and after two views not even in the last hour.
TEST_F(StoreTest, AnOfferShowsItselfWhenNewAndWhenAboutToEnd) {
    const struct {
        const char* codename;
        int views;
        DateTime::duration left;
        bool shows;
    } cases[] = {{"starter_pack", 0, 200h, true},
                 {"starter_pack", 1, 71h, true},
                 {"starter_pack", 1, 73h, false},
                 {"starter_pack", 2, 1h, false},
                 {"summer_sale", 0, 1h, false}};
    for (const auto& [codename, views, left, shows] : cases) {
        // Each case starts afresh, so a popup opened by one cannot pass for the result of the
        // next.
        game.Restart();
        Managers::Preferences().SetServerProductList(ServerProductList(Json::Parse(R"({"data": {}})")));
        App().AddScene(std::string(scenes::kMainMenu),
                       [](Node& root) { root.Add<Popup>(PopupType::SpecialOfferStarterPack); });
        App().LoadScene(scenes::kMainMenu);
        AnswerWithOffer(codename, views, left);
        Managers::SpecialOffers().GetCurrentOffer();
        game.Run(1.4);
        EXPECT_EQ(Popups().IsOpen(PopupType::SpecialOfferStarterPack), shows) << codename << ' ' << views;
    }
}

// Of five skins two remain: one has an unknown codename, one is a table and one is hidden. The
// rest are ordered by rising priority, so deck_standard with 1 comes before deck_forest with 2.
TEST_F(StoreTest, OnlyVisibleSkinsWithArtAreOffered) {
    const auto skin = [](std::string codename, SkinType type, int priority, bool hidden = false) {
        ProductDescription made;
        std::tie(made.Codename, made.Type, made.Priority, made.Hidden) =
            std::tuple(codename, static_cast<int>(type), priority, hidden);
        return made;
    };
    const auto offered =
        App()
            .Root()
            .AddChild()
            .SetActive(false)
            .Add<SkinsStore>(SkinType::Deck)
            .FilterSkins({skin("deck_forest", SkinType::Deck, 2), skin("deck_unknown", SkinType::Deck, 0),
                          skin("table_tavern", SkinType::Table, 0), skin("deck_midnight", SkinType::Deck, 0, true),
                          skin("deck_standard", SkinType::Deck, 1)});
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].Codename, "deck_standard");
    EXPECT_EQ(offered[1].Codename, "deck_forest");
}

// Tab 99 must open the store as well as 0 and 3 do. Without a price the button shows "? ?" and
// cannot be pressed, so nothing can be bought at an unknown price.
TEST_F(StoreTest, WithoutCatalogueOrPricesTheStoreOpensAtATabThatExists) {
    TestView view(App());
    BuildStore(view.Canvas(), {});
    for (const int tab : {3, 0, 99}) {
        Popups().ShowPopup(PopupType::Shop, PopupStoreArgs{.Tab = tab});
        view.Wait(0.5);
        EXPECT_EQ(view.Text("chips_pack_01/Buy"), "? ?");
        EXPECT_FALSE(view.Find("chips_pack_01/Buy").Get<Button>()->IsInteractable());
        // Closing at once lets the next pass open the store anew.
        Popups().HideImmediatelyAllPopups();
    }
}

TEST_F(StoreTest, ATabIndexOutOfRangeChangesNothing) {
    TestView view(App());
    auto& popup = view.Canvas().AddChild().Add<PopupShop>(PopupType::Shop);
    popup.TabGroup = view.Canvas().Add<TabGroup>();
    for (const bool isOpen : {true, false})
        popup.TabSwitchers.emplace_back(view.Canvas().AddChild().Add<TabSwitcher>(isOpen))->TabGroup = popup.TabGroup;
    view.Wait(0.1);

    // With two switchers the valid indices are 0 and 1. Tab 1 goes first to move away from the
    // initial tab; 2 and -1 must then leave it selected.
    for (const int tab : {1, 2, -1}) {
        popup.ShowImmediately(PopupShopArgs{.Tab = tab});
        EXPECT_FALSE(popup.TabSwitchers[0]->IsOpen()) << tab;
        EXPECT_TRUE(popup.TabSwitchers[1]->IsOpen()) << tab;
    }
}

TEST_F(StoreTest, APackWithoutADescriptionIsStillThankedFor) {
    Managers::Preferences().SetServerProductList(
        ServerProductList(Json::Parse(R"({"products": [{"codename": "odd_pack", "category": "currency_pack"}]})")));
    // The product list is set before the restart and has to survive it for the purchase below to
    // find odd_pack.
    game.Restart();
    TestView view(App());
    BuildStore(view.Canvas(), {});
    view.Wait(0.1);

    Managers::InApp().OnProductPurchased.Raise(true, 0, "odd_pack");
    view.Until("PurchaseSuccess/Product");
    // The popup still names the product but leaves out the amount, and Continue must close it.
    EXPECT_FALSE(view.Sees("PurchaseSuccess/Amount"));
    view.Tap("PurchaseSuccess/Continue");
    view.UntilGone("PurchaseSuccess/Product");
}

TEST_F(StoreTest, AnAdvertisementThatIsNotReadyNeverCallsBack) {
    int calls = 0;
    Managers::Ads().ShowRewardedAd({App(), [&calls] { ++calls; }});
    // The advertisement becomes ready between 3.4 and 3.6 seconds. The earlier request is not kept
    // for that moment, so the callback count stays at zero.
    game.Run(3.4);
    EXPECT_FALSE(Managers::Ads().IsReadyRewarded());
    game.Run(0.2);
    EXPECT_TRUE(Managers::Ads().IsReadyRewarded());
    EXPECT_EQ(calls, 0);
}

TEST(FlyingChipsTest, BurstsShareThePoolAndEveryCoinLands) {
    TestView view;
    const CoinsSpawner& spawner = BuildCoinsSpawner(view.Canvas());
    Node& source = view.Canvas().AddChild();
    Node& balance = view.Canvas().AddChild().Place(align::TopLeft, {}, {32, 32});
    // Starts a burst and counts the coins in flight, including those of earlier bursts. An amount
    // of 0 therefore serves as a plain count later on.
    const auto flyingAfter = [&](int amount) {
        CoinsSpawner::Fly(source, balance, amount, 0.6f);
        view.Wait(0.05);
        return std::ranges::count_if(spawner.FlyCoins, [](const auto& coin) { return coin->IsPlaying(); });
    };
    view.Wait(0.05);
    EXPECT_EQ(flyingAfter(-5), 0);
    EXPECT_EQ(flyingAfter(12), 12);
    // A burst larger than the pool takes what there is, here with twelve coins already flying.
    EXPECT_EQ(flyingAfter(1000), std::ssize(spawner.FlyCoins));

    // The wait outlasts the 0.6 second flight, after which each coin must rest at the centre of
    // the balance.
    view.Wait(1.5);
    EXPECT_EQ(flyingAfter(0), 0);
    for (const auto& coin : spawner.FlyCoins) {
        EXPECT_LT((coin->ContentRect->Position().XY() - balance.WorldRect().Center()).Length(), 0.1f);
    }
}

TEST(FlyingChipsTest, TheCounterWaitsAndEndsExactlyEvenOnAHugeBalance) {
    TestView view;
    auto& counter = view.Canvas().Add<CurrencyCounter>();
    counter.CounterText = ui::Text(view.Canvas());
    // Near two thousand million a float moves in steps of 128, so a count kept in one could not
    // end on 2000000301. The number holds still for at least 0.6 seconds and is exact by 1.9.
    counter.Launch(2'000'000'001, 2'000'000'301);
    view.Wait(0.6);
    EXPECT_EQ(counter.CounterText->Text(), "2000000001");
    view.Wait(1.3);
    EXPECT_EQ(counter.CounterText->Text(), "2000000301");
}

}  // namespace
}  // namespace tavik
