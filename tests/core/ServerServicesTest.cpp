/*
 * Runs the managers that talk to the server inside a whole test game, against a server whose
 * answers each test sets by path. A test reaches for a manager to start it, lets game time pass
 * with Run, then checks the manager's state and how many requests were sent. Leaving a path
 * unanswered shows the retries, and a restart shows what was kept locally. The pack tests add a
 * builder that publishes archives together with a matching list, so that a test can afterwards
 * spoil one of the two on purpose.
 */
#include <gmock/gmock.h>

#include "core/PurchaseEvents.h"
#include "core/SignInState.h"
#include "core/WebSettingsManager.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/catalogue/ProductListManager.h"
#include "core/device/DeepLinkManager.h"
#include "core/device/Purchaser.h"
#include "core/device/PushManager.h"
#include "core/packs/DlcManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "platform/storage/Zip.h"
#include "support/TestGame.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr const char* kProducts = "/api/purchase/products";
constexpr const char* kPackList = "/api/dlc";
constexpr const char* kPushToken = "/api/notifications/add_fcm";
constexpr const char* kAdvertisingId = "/api/purchase/adid";

struct Services : testing::Test {
    TestGame game;

    // Counts carry on across a restart; the pack test relies on this when it expects two downloads
    // over both runs.
    std::size_t Count(std::string_view path) const { return game.Server->RequestsTo(path).size(); }
};

TEST_F(Services, TheCatalogueIsFetchedUntilItComesAndServesFromTheStoreAfterwards) {
    Managers::Products();
    // No answer is set yet, so this run holds the first request and one repeat.
    game.Run(7);
    EXPECT_EQ(Count(kProducts), 2u);
    EXPECT_FALSE(Managers::Products().HasCatalogue());
    EXPECT_EQ(Managers::Products().GetProduct("starter"), nullptr);

    // Both ids occur twice. The first entry for 1 names a skin that does not exist and is passed
    // over, so the search goes on to "oak". The first entry for 2 has an unknown category, which
    // stops the search before the usable entry behind it.
    game.Server->Answer(kProducts, R"({
        "products": [{"id": "1", "codename": "gone", "category": "skin"}, {"id": "1", "codename": "oak", "category": "skin"},
                     {"id": "2", "codename": "oak", "category": "odd"}, {"id": "2", "codename": "oak", "category": "skin"}],
        "skins": [{"codename": "oak", "name_en": "Oak", "name_ru": "Дуб"}]})");
    game.Run(20);
    // Only one request is added in a run long enough for several repeats, so fetching stops once
    // the catalogue has come.
    EXPECT_EQ(Count(kProducts), 3u);

    game.Restart();
    const ProductListManager& products = Managers::Products();
    // There is no Run since the restart, so this answer must come from what was stored.
    const ProductDescription* oak = products.GetProductDescriptionByProductId("1");
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(products.GetProductDescriptionByProductId("2"), nullptr) << "an unknown category ends the search";

    // An empty answer replaces the catalogue. Lookups then fail, but the pointer taken before must
    // stay readable, so old descriptions have to outlive the catalogue they came in.
    game.Server->Answer(kProducts, "{}");
    game.Run(2);
    EXPECT_EQ(products.GetSkin("oak"), nullptr);
    EXPECT_EQ(ProductListManager::GetNameLocalized(*oak), "Oak") << "what was handed out stays";
    Managers::Preferences().SetCurrentLanguage(TLanguage::None);
    EXPECT_EQ(ProductListManager::GetNameLocalized(*oak), "Дуб");
}

TEST_F(Services, APackIsWorthThePricesOfTheProductsThatTheCatalogueKnows) {
    Managers::Preferences().SetSkusList(
        {{.productId = "chips", .priceValue = 2}, {.productId = "oak", .priceValue = 0.5f}});
    // The pack lists 9, which is no product, and 3, which has no price. Both add nothing, which
    // leaves 2 + 0.5 = 2.5.
    game.Server->Answer(kProducts, R"({
        "products": [{"id": "1", "codename": "chips"}, {"id": "2", "codename": "oak"}, {"id": "3", "codename": "free"}],
        "products_packs": [{"codename": "starter", "products_pack_items":
            [{"product_id": 1}, {"product_id": 9}, {"product_id": 2}, {"product_id": 3}]}]})");
    game.Run(2);
    EXPECT_EQ(Managers::Products().TotalProductsPackCost("starter"), 2.5f);
    EXPECT_EQ(Managers::Products().TotalProductsPackCost("unknown"), 0);
}

TEST_F(Services, TheBalanceIsReadAgainAfterWhateverMayChangeIt) {
    game.Server->Answer("/api/users/chips", R"({"amount": 70})");
    CurrencyManager& chips = Managers::Currency();
    std::vector<bool> shown;
    chips.OnChipsChanged.Subscribe(App(), [&shown](int /*amount*/, bool visible) { shown.push_back(visible); });
    const auto buy = [&](bool success, const char* product) {
        Managers::Purchases().OnProductPurchased.Raise(success, 0, product);
        game.Run(0.1);
    };

    buy(true, "chips_pack_03");
    EXPECT_THAT(shown, ElementsAre()) << "there is no profile to put it in";
    // Even an empty rating counts as a profile, so from here on purchases can lead to a reading.
    Managers::Preferences().SetUserRating({});
    buy(true, "booster_multiply_1");
    buy(false, "starter_pack");
    buy(true, "chips_pack_03");
    buy(true, "starter_pack");
    chips.LeaveRoom();
    chips.RewardAdsShowed();
    game.Run(1);
    // Six steps follow the arrival of the profile, but only four announcements are expected, so
    // not every purchase event causes a reading.
    EXPECT_THAT(shown, ElementsAre(false, true, false, false));
    EXPECT_EQ(chips.GetChips(), 70);
}

TEST_F(Services, OnlyAReadableFlagSwitchesTheServerOff) {
    // An unreadable answer and one that lacks the server flag both leave the game running; only an
    // explicit false changes the scene.
    const std::pair<const char*, std::string_view> cases[] = {
        {"<html>", ""},
        {R"({"is_avatar_scaling_available": false})", ""},
        {R"({"is_server_available": false})", scenes::kServerUnavailable}};
    for (const auto& [flags, scene] : cases) {
        // A new start for each case keeps the scene and flags of the previous one out of the
        // checks.
        game.Restart();
        game.Server->Answer("/remote-config.json", flags);
        const WebSettingsManager& remote = Managers::WebSettings();
        game.Run(0.1);
        EXPECT_EQ(App().SceneName(), scene);
        // Only the second case mentions the avatar flag, and sets it to false. The other two must
        // fall back to true.
        EXPECT_EQ(remote.IsAvatarScalingEnabled(), !Contains(flags, "avatar"));
    }
}

TEST_F(Services, AnInvitationIsHandedOutOnceAndNeverLogged) {
    const InviteData invitation("Friday", "4711", 100, "12", "7");
    const std::string link = *invitation.DeepLink("https://tavik.example");
    // The link is in place before the manager is first asked for, as when the link itself started
    // the game.
    game.Device->StartLink = link;
    DeepLinkManager& links = Managers::DeepLink();
    // Reading the invitation also takes it. The checks in the loop below would fail if it were
    // still held.
    EXPECT_EQ(links.GetInviteData().value().Pin, "4711");

    // A trailing character, another word in place of "invite" and data that cannot be decoded must
    // each leave no invitation behind.
    for (const std::string& bad : {link + "?", ReplaceAll(link, "invite", "other"), std::string("invite?data=@")}) {
        game.Device->LinkOpened.Raise(bad);
        EXPECT_FALSE(links.HasInviteData()) << bad;
    }
    game.Device->LinkOpened.Raise(link);
    EXPECT_TRUE(links.HasInviteData());
    EXPECT_FALSE(game.Log.Contains("4711") || game.Log.Contains(invitation.Base64Data));
}

TEST_F(Services, PushPayloadsRaiseTheirEventAndTheTokenGoesOnceADay) {
    PushManager& push = Managers::Push();
    std::vector<std::pair<std::string, bool>> messages;
    push.ReceivedNewMessage.Subscribe(
        App(), [&](const NotificationData& data, bool opened) { messages.emplace_back(data.Message, opened); });
    // Only the last payload reaches the subscriber: the first is empty and the second is of
    // another type. The last has no text, so its message reads "none".
    for (const char* payload : {"", R"({"type": "invite"})", R"({"type": "new_message"})"}) {
        push.ParseNotification(payload, true);
    }
    EXPECT_THAT(messages, ElementsAre(Pair("none", true)));

    game.Server->Answer(kPushToken, "{}");
    // The first round is not signed in and sends nothing, the second sends, and the third falls on
    // the same day and is held back.
    for (const bool signedIn : {false, true, true}) {
        Managers::SignIn().SetAuthorized(signedIn);
        push.SendDeviceToken("token");
        game.Run(0.1);
    }
    EXPECT_EQ(Count(kPushToken), 1u);
}

TEST_F(Services, TheAdvertisingIdIsSentOnlyWithConsent) {
    // The first id lacks consent and the second is blank, so only the third may be sent.
    for (const AdvertisingId& id : {AdvertisingId{"id", false}, {" ", true}, {"id", true}}) {
        game.Device->Advertising = id;
        Purchaser::SendAdsId();
        game.Run(0.1);
    }
    EXPECT_EQ(Count(kAdvertisingId), 1u);
}

struct ContentPacks : Services {
    Json packs = Json::Array();

    /// A pack with one picture, `width` wide, under each name.
    Bytes AddPack(const std::string& id, const char* type, std::vector<std::string> names, int width,
                  Json extras = {}) {
        ZipEntries files;
        for (const std::string& name : names) files[name + ".png"] = Picture(width, 1, kWhite).EncodePng();
        const Bytes archive = WriteZip(files);
        // The checksum is taken from the very bytes served below, so a pack passes unless a test
        // replaces its archive.
        const Json source = Json::Object({{"name", "Android"}, {"uri", "http://cdn/" + id}, {"crc", Crc32(archive)}});
        packs.Add(extras.Set("id", id).Set("type", type).Set("platforms", Json::Array({source})));
        game.Server->Answer("cdn/" + id, archive);
        game.Server->Answer(kPackList, Json::Object({{"data", packs}}).ToString());
        return archive;
    }
};

TEST_F(ContentPacks, AreDownloadedOnceAndThenServeWithoutTheServer) {
    AddPack("a", "smiles", {"grin", "../../escape"}, 1);
    AddPack("b", "smiles", {"grin", "wink"}, 2, Json::Object({{"hidden", true}}));
    AddPack("c", "virtual_gifts", {"rose"}, 3, Json::Object({{"deleted", true}}));
    Managers::DLC();
    game.Run(1);
    // Without the list, the second start can only use what the first one kept.
    game.Server->Forget(kPackList);
    game.Restart();
    const DlcManager& dlc = Managers::DLC();
    game.Run(1);

    ASSERT_TRUE(dlc.IsDone());
    EXPECT_EQ(dlc.PacksCount(), 2);
    // The deleted pack is never downloaded, and the restart fetches nothing again.
    EXPECT_EQ(Count("cdn/a") + Count("cdn/b") + Count("cdn/c"), 2u);
    // A named pack is searched first, so "b" gives its own width of 2. With no name, the picture
    // of "a" is found first, and "wink", which "a" lacks, comes from "b".
    EXPECT_EQ(dlc.Smiles->GetSprite("b", "grin").Size().x, 2);
    EXPECT_EQ(dlc.Smiles->GetSprite("", "grin").Size().x, 1);
    EXPECT_EQ(dlc.Smiles->GetSprite("a", "wink").Size().x, 2);
    EXPECT_FALSE(dlc.Gifts->GetSprite("rose"));
    // A hidden pack still serves its pictures but does not pass this check.
    EXPECT_FALSE(dlc.Smiles->CheckDlcPack("b"));
}

TEST_F(ContentPacks, OneWithTheWrongChecksumIsNotKeptAndIsTriedAgain) {
    AddPack("a", "smiles", {"grin"}, 1);
    const Bytes sound = AddPack("b", "virtual_gifts", {"rose"}, 2);
    // The list still carries the checksum of the proper archive, so these bytes cannot match it.
    game.Server->Answer("cdn/b", WriteZip({{"rose.png", "forged"}}));
    const DlcManager& dlc = Managers::DLC();
    game.Run(2.5);
    EXPECT_FALSE(dlc.IsDone());
    // One pack of two is in place. The other has been tried three times, and its rejected bytes
    // must leave no entry in the folder.
    EXPECT_EQ(dlc.Progress(), 0.5f);
    EXPECT_EQ(Count("cdn/b"), 3u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.Folder / "cache/packs"), {}), 1);
    EXPECT_EQ(dlc.Waiting(), DlcManager::Trouble::DownloadFails);

    game.Server->Answer("cdn/b", sound);
    game.Run(1.5);
    EXPECT_TRUE(dlc.IsDone());
    EXPECT_EQ(dlc.Waiting(), DlcManager::Trouble::None);
}

TEST_F(ContentPacks, TheListIsAskedForUntilItComesAndMayBeEmpty) {
    const DlcManager& dlc = Managers::DLC();
    game.Run(3);
    EXPECT_EQ(Count(kPackList), 2u);
    EXPECT_EQ(dlc.Progress(), 0);
    EXPECT_EQ(dlc.Waiting(), DlcManager::Trouble::NoServer);
    game.Server->Answer(kPackList, R"({"data": []})");
    game.Run(2);
    // An empty list is a proper end: progress is 1 although there is nothing to divide by, and
    // both collections exist so that callers can query them.
    EXPECT_TRUE(dlc.IsDone() && dlc.Smiles && dlc.Gifts);
    EXPECT_EQ(dlc.Waiting(), DlcManager::Trouble::None);
    EXPECT_EQ(dlc.Progress(), 1);
}

}  // namespace
}  // namespace tavik
