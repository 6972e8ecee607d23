/*
 * Plays through the store as a guest: chip packs, premium, skins, the starter pack and rewarded
 * advertisements, with the failures each can meet. The fixture signs the guest in and keeps
 * references to the server's account and its maintenance switch, so a test can change the server's
 * side and compare it with what the screen shows. Purchases go through a sandbox dialog, and many
 * tests finish with ExpectSettledAt, which compares the server's balance with the menu's. A guest
 * starts with 1000 chips, and the expected totals build on that.
 */
#include "accounts/profile/UserProfileMenu.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/popups/Popup.h"
#include "core/ui/popups/PopupController.h"
#include "devserver/DevServer.h"
#include "devserver/transport/InProcessNetwork.h"
#include "drive/Commands.h"
#include "engine/Localization.h"
#include "engine/draw/Image.h"
#include "journeys/Journey.h"
#include "store/InAppManager.h"
#include "store/ads/AdsMediationManager.h"

namespace tavik {
namespace {

class StoreJourney : public Journey {
protected:
    // The catalogue must have arrived before the store is opened, since the goods come from it.
    void OpenStore() {
        player.Until("the catalogue", [] { return Managers::Products().HasCatalogue(); });
        player.Tap("Store");
        player.Wait(0.5);
    }
    void OpenTab(std::string_view tab) {
        player.Tap(tab);
        player.Wait(0.3);
    }
    // Two steps: the product's own button opens the sandbox dialog, and Pay confirms there. What
    // follows, thanks or an error, is left to the caller.
    void Pay(std::string_view button) {
        player.Tap(button);
        player.Tap("SandboxPurchase/Pay");
    }
    void StartAgain() {
        player.Restart();
        player.UntilScene(scenes::kMainMenu);
    }
    void UntilAdsAreReady() {
        player.Until("an advertisement", [] { return Managers::Ads().IsReadyRewarded(); });
    }

    /// Nothing is left over the menu, and the balance on screen is the server's.
    void ExpectSettledAt(int chips) {
        if (player.Sees("Shop/Back")) player.Tap("Shop/Back");
        // Long enough to outlast the 2-second delay that one of the tests puts on the chips
        // request.
        player.Wait(2.5);
        EXPECT_EQ(me.Chips, chips);
        EXPECT_EQ(player.Text("Chips/Amount"), std::to_string(chips));
        // The tap is itself a check: it needs the menu's button to be within reach.
        player.Tap("Home/Play");
    }

    // Fields are initialised in the order they are declared, so the guest has signed in before the
    // account reference is taken.
    Driver& player = NewGuest();
    devserver::Account& me = World.Server().Person();
    bool& maintenance = World.Server().State().Options.Maintenance;
};

TEST_F(StoreJourney, AStoreBuiltOnItsFirstOpeningShowsTheChipsThatCameBeforeItAndAMessageLeadsThere) {
    EXPECT_FALSE(Popups().GetPopup(PopupType::Shop)) << "the store is built when it is first opened";
    // The change is made on the server alone; Refresh makes the client fetch it, still before any
    // store exists to be told of it.
    me.Chips = 1234;
    UserProfileMenu::Refresh();
    player.Until("the new balance", [this] { return player.Text("Chips/Amount") == "1234"; });

    Popups().ShowPopup(PopupType::NoChips);
    player.Wait(0.5);
    player.Tap("NoChips/ToStore");
    player.Until("chips_pack_01/Buy");
    EXPECT_EQ(player.Text("Shop/Balance"), "1234");
    player.Tap("Shop/Back");
    player.Wait(0.5);
    OpenStore();
    EXPECT_TRUE(player.Sees("chips_pack_01/Buy"));
    const auto isStore = [](const Ref<Popup>& popup) { return popup && popup->Type() == PopupType::Shop; };
    // Opening the store by two routes must reuse the one that was built first. The list may hold
    // empty entries, hence the null test in isStore.
    EXPECT_EQ(std::ranges::count_if(Popups().popups, isStore), 1);
}

TEST_F(StoreJourney, BuysASkinForChipsUsesItAndIsRefusedOthers) {
    OpenStore();
    player.Picture("store-goods");
    OpenTab("Shop/Skins");
    player.Picture("store-skins");
    player.Tap("table_midnight/BuyForChips");
    player.Tap("table_midnight/Install");
    EXPECT_EQ(Managers::Preferences().CurrentTable(), "table_midnight");
    EXPECT_TRUE(player.Sees("table_midnight/Installed"));
    EXPECT_TRUE(player.Sees("table_standard/Install"));
    // The table cost 600 of the 1000 chips; installing it cost nothing more.
    EXPECT_EQ(player.Text("Shop/Balance"), "400");

    player.Tap("deck_forest/BuyForChips");
    player.Tap("NoChips/ToStore");
    player.Until("chips_pack_01/Buy");
    player.Wait(0.5);
    OpenTab("Shop/Skins");
    // At 400 chips this deck, priced at 800, is out of reach as well, but under maintenance the
    // server's message is expected and not the one about missing chips.
    maintenance = true;
    player.Tap("deck_midnight/BuyForChips");
    player.Tap("ServerMaintenance/Ok");
    EXPECT_EQ(me.Skins.size(), 1u);
    ExpectSettledAt(400);
}

TEST_F(StoreJourney, AnInstalledSkinIsSeenAtTheTableWhereOthersAreSoldToo) {
    me.Chips = 2000;
    OpenStore();
    OpenTab("Shop/Skins");
    player.Tap("table_midnight/BuyForChips");
    player.Tap("table_midnight/Install");
    player.Tap("Shop/Back");
    player.Wait(0.5);
    JoinShortGame(player);
    EXPECT_EQ(player.Until("Felt/Table").Get<Image>()->GetSprite(), Sprite::Art("tables/table_midnight"));

    // The rating room covers the table at first, so the menu is opened after it has gone.
    player.UntilGone("RatingRoom");
    player.Tap("Menu");
    player.Tap("MenuCanvas/Store");
    player.Picture("store-at-the-table");
    // Taken afresh at the table, so the check of the deck's price of 800 doesn't depend on what
    // joining the game did to the balance.
    const int chips = me.Chips;
    player.Tap("deck_midnight/BuyForChips");
    player.Tap("deck_midnight/Install");
    EXPECT_EQ(me.Chips, chips - 800);
    EXPECT_EQ(Managers::Preferences().CurrentDeck(), "deck_midnight");
}

TEST_F(StoreJourney, NamesFollowTheLanguageWhileTheStoreIsOpen) {
    OpenStore();
    const ProductDescription& pack = *Managers::Products().GetCurrencyPack("chips_pack_01");
    const ProductDescription& skin = *Managers::Products().GetSkin("table_midnight");
    const std::string own(Localization::Current().Language());
    // Picks a language other than the current one; switching to the one already in use would leave
    // the names as they were and prove nothing.
    const bool readsGeorgian = own == "Georgian";
    RunCommand(player, readsGeorgian ? "language ru" : "language ka");
    EXPECT_EQ(player.Text("chips_pack_01/Name"), readsGeorgian ? pack.NameRu : pack.NameKa);

    OpenTab("Shop/Skins");
    RunCommand(player, "language en");
    player.Picture("store-skins-language");
    EXPECT_EQ(player.Text("table_midnight/Name"), skin.NameEn);
    EXPECT_EQ(player.Text("table_midnight/Description"), skin.DescriptionEn);
}

TEST_F(StoreJourney, CancelsFailsAndThenBuysInTheSandbox) {
    OpenStore();
    player.Tap("chips_pack_02/Buy");
    player.Picture("store-sandbox");
    player.Tap("SandboxPurchase/Cancel");

    // No number of times is given, and the later payments go through without a Mend, so this fault
    // is used up by the first one.
    World.Network().Break("/api/sandbox/purchase", {.Status = 500});
    Pay("chips_pack_02/Buy");
    player.Tap("PaymentError1/Ok");
    maintenance = true;
    Pay("chips_pack_02/Buy");
    player.Tap("PaymentError2/Ok");
    maintenance = false;

    Pay("PremiumProfile/Buy");
    player.Picture("store-thanks-premium");
    player.Tap("PurchaseSuccessPremium/Continue");
    EXPECT_EQ(me.PaidGroup, 1);
    EXPECT_TRUE(player.Sees("PremiumProfile/Yours"));

    // The new balance comes only after the thanks have been closed.
    World.Network().Break("/api/users/chips", {.Delay = 2});
    Pay("chips_pack_02/Buy");
    player.Picture("store-thanks");
    player.Tap("PurchaseSuccess/Continue");
    // The two purchases together bring 1000 chips to 1900.
    ExpectSettledAt(1900);
}

TEST_F(StoreJourney, TheStarterPackShowsItselfOnceAndInstallsItsBooster) {
    // The guest was already signed in when the fixture was built, so the option needs a new start
    // to show its effect.
    World.Server().State().Options.SpecialOffers = true;
    StartAgain();
    player.Until("SpecialOfferStarterPack/Later");
    player.Wait(0.3);
    player.Picture("store-starter-pack");
    player.Tap("SpecialOfferStarterPack/Later");
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("Shop/Back"));
    EXPECT_EQ(me.OfferViews, 1);

    StartAgain();
    // The offer was counted as seen, so it must not open by itself again, though its tab in the
    // store still leads to it.
    player.Wait(3);
    EXPECT_FALSE(player.Sees("SpecialOfferStarterPack/Later"));
    OpenStore();
    OpenTab("Shop/Offer");
    player.Picture("store-offer");
    player.Tap("Shop/Details");
    player.Tap("SpecialOfferStarterPack/Later");
    player.Wait(0.5);
    OpenTab("Shop/Offer");
    player.Tap("Shop/Details");
    Pay("SpecialOfferStarterPack/Buy");
    player.Tap("PurchaseSuccess/Continue");

    player.Wait(0.5);
    ASSERT_EQ(me.Boosters.size(), 1u);
    EXPECT_EQ(me.Boosters[0].Slot, 1);
    OpenStore();
    // Once bought, the offer's tab is gone from the store.
    EXPECT_FALSE(player.Sees("Shop/Offer"));
    ExpectSettledAt(2500);
}

TEST_F(StoreJourney, OnlyAWatchedAdvertisementPaysUntilTheyAreUsedUp) {
    UntilAdsAreReady();
    OpenStore();
    player.Tap("AdsReward/Watch");
    player.Wait(2);
    player.Picture("store-advertisement");
    player.Tap("SandboxAd/Close");
    player.Wait(0.5);
    // Closing after 2 seconds pays nothing, and it doesn't use up a view either: three paid ones
    // still follow.
    EXPECT_EQ(me.Chips, 1000);

    for (int watched = 0; watched < 3; ++watched) {
        player.Tap("AdsReward/Watch");
        // Just over five seconds is enough for the reward to be earned.
        player.Wait(5.1);
        player.Tap("SandboxAd/Close");
        if (watched == 0) player.Picture("store-reward");
        player.Tap("AdsRewardObtained/Collect");
        player.Wait(0.5);
        OpenStore();
    }
    EXPECT_TRUE(player.Sees("AdsReward/Timer"));
    player.Picture("store-recharging");
    // Three rewards of 50 on top of 1000; after the third a timer takes over.
    ExpectSettledAt(1150);
}

TEST_F(StoreJourney, ARealServerHasNoPricesAndSellsNothing) {
    player.Wait(0.5);
    // The first client is stopped before another one opens the same data folder with the
    // production setting.
    player.Quit();
    Driver& live = NewPlayer({.Settings = Json::Object({{"BackendEnviroment", "prod"}}), .DataDir = player.DataDir()});
    live.Wait(4);
    std::vector<bool> outcomes;
    // Subscribed before the purchase is asked for, so that the result can't be missed. The
    // comparison below wants exactly one report, a failure.
    Managers::InApp().OnProductPurchased.Subscribe(
        App(), [&](bool success, int, const std::string&) { outcomes.push_back(success); });
    Managers::InApp().PurchaseProduct("chips_pack_01");
    live.Wait(0.1);
    EXPECT_EQ(outcomes, std::vector{false});
    EXPECT_EQ(Managers::InApp().PriceOf("chips_pack_01"), 0);
    EXPECT_FALSE(Managers::Ads().IsReadyRewarded());
}

}  // namespace
}  // namespace tavik
