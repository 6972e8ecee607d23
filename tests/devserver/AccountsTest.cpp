/*
 * Drives the development server inside the test process through scripted clients, and reads its
 * answers with the same record types that the tests check for values. Clients made by the fixture
 * share one server, so one player's request can be checked through another's eyes or directly in
 * the stored account. Time moves when a test advances the server, which makes refills, limits and
 * timeouts exact. The test of the accounts file builds its own servers instead, because it has to
 * stop and start them on one file. The last tests break the network on purpose to check the faults
 * themselves.
 */
#include "base/Algorithms.h"
#include "base/Log.h"
#include "devserver/ScriptedClient.h"
#include "engine/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/Zip.h"
#include "records/Catalogue.h"
#include "records/DlcPack.h"
#include "records/Goods.h"
#include "records/Rankings.h"
#include "support/TemporaryFolder.h"

namespace tavik {
namespace {

using Accounts = ServerTest;
using Faults = ServerTest;

/// Some records take their default dates from the application's clock.
class Goods : public ServerTest {
    // No test uses this by name. It only has to exist before the first record is read and last as
    // long as the test.
    Application _app;
};
using Content = Goods;

TEST_F(Accounts, RefuseAWrongSignatureTokenOrVersion) {
    ScriptedClient& client = NewClient();
    EXPECT_EQ(client.SignUp("guess").Status, 401);
    // The sign-up was refused, so there is no session whose token could be verified.
    EXPECT_EQ(client.Post("/api/users/verify_token").Status, 401);
    // Everything below needs this account, so a failure here ends the test.
    ASSERT_EQ(client.SignUp().Status, 201);
    EXPECT_EQ(client.Session.Username, "ნინო \"N\"");
    EXPECT_EQ(client.SignIn("guess").Status, 401);
    EXPECT_EQ(client.SignIn().Status, 200);
    EXPECT_EQ(client.Post("/api/users/verify_token").Status, 200);

    ScriptedClient& thief = NewPlayer();
    // The second player keeps a valid token of their own but claims another's id. The connection
    // must be refused because the two do not belong together.
    thief.Session.UserId = client.Session.UserId;
    EXPECT_EQ(thief.Connect(), 401);

    // An old version is refused with code 9 even when the token or signature is right.
    client.Version = "2.9.0";
    EXPECT_EQ(client.Post("/api/users/verify_token").Refusal().second, 9);
    EXPECT_EQ(client.SignIn().Refusal().second, 9);
    // The version is put back first, so that the next refusal can only come from the ban.
    client.Version = "3.0.0";
    AccountOf(client).Banned = true;
    EXPECT_EQ(client.SignIn().Refusal(), std::pair(401, 10));
}

TEST_F(Accounts, AreCarriedOverAndLinked) {
    ScriptedClient& client = NewClient();
    const auto enter = [&](const char* email, const char* password) {
        return client.Post("/api/users/auth_email_legacy", {{"email", email}, {"password", password}});
    };
    EXPECT_EQ(enter("nino@elsewhere.org", "one").Status, 401);
    const auto carried = enter("nino@example.com", "one");
    // Taking over the returned session makes the calls below act for the carried account.
    client.Session = TSession(carried.Node);
    // The first entry creates the account and gives 201. Entering again gives 200, even with a
    // capital letter in the email.
    EXPECT_EQ(carried.Status, 201);
    EXPECT_EQ(AccountOf(client).Chips, client.Session.LegacyChips + client.Session.LegacyCoins);
    EXPECT_EQ(enter("nino@example.com", "two").Status, 401);
    EXPECT_EQ(enter("Nino@example.com", "one").Status, 200);

    const HttpBody::Fields facebook = {{"fb_id", "77"}, {"access_token", "t"}};
    // Nobody has linked this id yet, so it cannot sign anyone in. Once linked to one account, it
    // is refused to a second with 422.
    EXPECT_EQ(client.Post("/api/users/sign_in_fb", facebook).Status, 401);
    EXPECT_EQ(client.Post("/api/users/append_fb", facebook).Status, 200);
    EXPECT_EQ(NewPlayer().Post("/api/users/append_fb", facebook).Status, 422);
    client.Post("/api/users/delete");
    // Signing in after the deletion finds the same account, marked with status 1, so a deletion
    // does not erase it at once.
    const TSession again(client.PostBody("/api/users/sign_in_fb", HttpBody::OfJson({{"fb_id", "77"}})).Node);
    EXPECT_EQ(again.UserId, client.Session.UserId);
    EXPECT_EQ(again.DeleteStatus, 1);
    const UserRating me(client.Get("/api/users/rating").Node);
    EXPECT_TRUE(me.AuthEmail && me.AuthFB && !me.AuthVK);
}

TEST_F(Accounts, TakeOnlyProperNamesAndPictures) {
    ScriptedClient& client = NewPlayer();
    // The length is given because the zero byte would otherwise end the text. The line breaks,
    // dashes and zero are there to show that an upload passes through the form unchanged; the
    // picture read back below must equal these bytes.
    const Bytes png("\x89PNG\r\n--\0\r\n", 11);
    const auto confirm = [&](const char* name, const Bytes& picture) {
        return client.PostBody("/api/users/profile", HttpBody::OfForm({{"username", name}}, "avatar.png", picture));
    };
    EXPECT_EQ(confirm("The Admin", png).Refusal().second, 14);
    // The name is the one accepted on the next line, so the picture alone causes this refusal.
    EXPECT_EQ(confirm("Nino", "<svg/>").Refusal().second, 101);
    EXPECT_EQ(confirm("Nino", png).Status, 200);
    EXPECT_EQ(client.Get(UserRating(client.Get("/api/users/rating").Node).AvatarThumb()).Body, png);

    // In form encoding a plus stands for a space, so this name survives only if both characters
    // are escaped properly.
    EXPECT_EQ(client.Post("/api/users/username", {{"username", "A+B C"}}).Status, 200);
    // One change of name is granted, and another needs the product bought below. The stored name
    // is checked after the refusal, which shows that the refused request changed nothing.
    EXPECT_EQ(client.Post("/api/users/username", {{"username", "Other"}}).Status, 422);
    EXPECT_EQ(AccountOf(client).Name, "A+B C");
    client.Post("/api/sandbox/purchase", {{"product", "change_username"}});
    EXPECT_EQ(client.Post("/api/users/username", {{"username", "Other"}}).Status, 200);
}

TEST(AccountsFile, LastsAcrossARestartWhichGivesBetsBack) {
    const TemporaryFolder folder;
    const devserver::ServerOptions options{.StateFile = folder / "accounts.json", .GuestSecret = std::string(kSecret)};
    TSession session;
    // Each call is one life of the server on the same state file. The client, network and server
    // are destroyed in that order when the call returns, so the client never outlives what it
    // talks to. The session is copied in and out, which keeps the player signed in from one life
    // to the next.
    const auto run = [&](auto visit) {
        devserver::DevServer server(options);
        devserver::InProcessNetwork network(server);
        ScriptedClient client("http://server", network.MakeHttp(), network.MakeWebSockets(),
                              [&] { server.Advance(0); });
        client.Session = session;
        visit(client);
        session = client.Session;
    };
    Bytes profile;
    run([&](ScriptedClient& client) {
        client.SignUp();
        client.Post("/api/sandbox/purchase", {{"product", "starter_pack"}});
        client.Post("/api/purchase/internal_gift",
                    {{"product", "gift_rose"}, {"receiver_id", client.Session.UserId}, {"count", "1"}});
        // The profile is taken before the bet. The server then stops with the game unfinished, and
        // the next run expects the identical answer, so the bet must have been returned.
        profile = client.Get("/api/users/rating").Body;
        client.Post("/api/rating_game/join");
    });
    EXPECT_FALSE(Contains(*ReadWholeFile(options.StateFile), session.AccessToken));
    run([&](ScriptedClient& client) { EXPECT_EQ(client.Get("/api/users/rating").Body, profile); });

    const log::Capture log;
    // The text breaks off inside the list. The server must still start, but without accounts,
    // which is why the sign-in is refused.
    ReplaceFile(options.StateFile, "{\"accounts\": [");
    run([&](ScriptedClient& client) { EXPECT_EQ(client.SignIn().Status, 401); });
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2) << "the damaged file is kept";
}

TEST_F(Goods, CostChipsOnceAndNeverMoreThanThereAre) {
    ScriptedClient &client = NewPlayer(), &other = NewPlayer(), &stranger = NewPlayer();
    const auto buySkin = [&](const char* skin) {
        return client.Post("/api/purchase/internal_skin", {{"codename", skin}});
    };
    EXPECT_EQ(buySkin("table_midnight").Status, 200);
    EXPECT_EQ(buySkin("table_midnight").Status, 422);
    EXPECT_EQ(buySkin("deck_forest").Refusal().second, 6);
    EXPECT_EQ(UserSkinsDTO(client.Get("/api/skins/user_skins").Node).List.size(), 1u);
    // Only the last count is charged, at 10 chips a rose. The largest int times 10 would wrap to
    // -10 in 32 bits, a price that any balance could meet, so it has to be refused and not merely
    // multiplied.
    for (const char* count : {"-5", "0", "2147483647", "3"}) {
        client.Post(
            "/api/purchase/internal_gift",
            {{"product", "gift_rose"}, {"receiver_id", other.Session.UserId}, {"count", count}, {"private", "1"}});
    }
    EXPECT_EQ(AccountOf(client).Chips, 1000 - 600 - 30);

    const auto giftsSeenBy = [&](ScriptedClient& viewer) {
        return UserVirtualGiftsDTO(viewer.Get("/api/virtual_gifts/user?user_id=" + other.Session.UserId).Node)
            .UserGifts;
    };
    // The gift was sent as private, so a third player does not see it although the receiver does.
    EXPECT_TRUE(giftsSeenBy(stranger).empty());
    const HttpBody::Fields gift = {{"user_gift_id", giftsSeenBy(other).at(0).Id}};
    // A stranger is told that the gift does not exist, while its giver may remove it. One removal
    // empties the list, so the three roses were a single entry.
    EXPECT_EQ(stranger.Post("/api/virtual_gifts/delete", gift).Status, 404);
    EXPECT_EQ(client.Post("/api/virtual_gifts/delete", gift).Status, 200);
    EXPECT_TRUE(giftsSeenBy(other).empty());
}

TEST_F(Goods, TheStarterPackEndsItsOfferAndItsBoosterCanBeInstalled) {
    ScriptedClient& client = NewPlayer();
    const auto offers = [&] { return UserSpecialOffersList(client.Post("/api/special_offers/current").Node).Items; };
    EXPECT_EQ(offers().at(0).Codename, "starter_pack");
    client.Post("/api/sandbox/purchase", {{"product", "starter_pack"}});
    EXPECT_TRUE(offers().empty());

    // The pack bought above brought this booster; at(0) throws, and so fails the test, if it did
    // not.
    const std::string unit = UserBoostersDTO(client.Get("/api/boosters/user_boosters").Node).List.at(0).Id;
    const auto install = [&](const char* slot) {
        return client.Post("/api/boosters/install_booster", {{"slot", slot}, {"user_booster_id", unit}});
    };
    // Slot 3 is refused. Slot 2 takes the booster, and the same request again takes it out, which
    // leaves 0.
    EXPECT_EQ(install("3").Status, 422);
    EXPECT_EQ(UserBoostersDTO(install("2").Node).List.at(0).Active, 2);
    EXPECT_EQ(UserBoostersDTO(install("2").Node).List.at(0).Active, 0);
    JoinRatingGame(client);
    ASSERT_TRUE(RunUntil(client, "game_start"));
    // Once the game has started, installing is refused with code 1.
    EXPECT_EQ(install("1").Refusal().second, 1);
}

TEST_F(Goods, FreeChipsComeWithTimeAndAdvertisementsRunOut) {
    ScriptedClient& client = NewPlayer();
    AccountOf(client).Chips = 400;
    Server.Advance(130);
    // After 130 seconds, 50 chips are ready and the next portion is 50 seconds off. Collecting
    // gives 400 + 50 = 450, and asking again at once adds nothing.
    const CurrencyDTO waiting(client.Get("/api/users/chips").Node);
    EXPECT_EQ(waiting.Refill, 50);
    EXPECT_EQ(waiting.Seconds, 50);
    EXPECT_EQ(CurrencyDTO(client.Post("/api/users/recharge_chips").Node).Amount, 450);
    EXPECT_EQ(CurrencyDTO(client.Post("/api/users/recharge_chips").Node).Diff, 0);
    Server.Advance(3600);
    // A whole hour still ends at 500, so the refill stops there however long the wait.
    EXPECT_EQ(CurrencyDTO(client.Post("/api/users/recharge_chips").Node).Amount, 500);

    // Three rewards are allowed, and the fourth is refused until hours have passed. The balance of
    // 700 is then the 500 from above plus four rewards of 50.
    for (int left = 2; left >= 0; --left)
        EXPECT_EQ(AdsRewardDTO(client.Post("/api/ads_reward").Node).AdsRewardCounter, left);
    EXPECT_EQ(client.Post("/api/ads_reward").Status, 422);
    Server.Advance(4 * 3600);
    EXPECT_EQ(AdsRewardDTO(client.Post("/api/ads_reward").Node).Chips, 700);
}

TEST_F(Content, ThePacksHoldAPictureForEverySmileGiftAndTag) {
    ScriptedClient& client = NewClient();
    std::map<std::string, ZipEntries> packs;
    for (const DlcPack& pack : DlcPacksList(client.Get("/api/dlc").Node).List) {
        const Bytes archive = client.Get(pack.CurrentPlatform->Uri).Body;
        EXPECT_EQ(Crc32(archive), pack.CurrentPlatform->Crc);
        // Filed under both id and type, because the products below name a pack by id and the tags
        // by type.
        packs[pack.Id] = packs[pack.Type] = ReadZip(archive).value();
    }
    const ServerProductList catalogue(client.Get("/api/purchase/products").Node);
    for (const auto& items : {catalogue.ChatSmiles, catalogue.VirtualGifts}) {
        // An empty list would let the loop pass without having checked anything.
        ASSERT_FALSE(items.empty());
        for (const ProductDescription& item : items) {
            // For an unknown pack the lookup makes an empty entry, so the check fails with the
            // product's name and nothing is thrown.
            EXPECT_TRUE(packs[item.DlcPackId].contains(item.Codename + ".png")) << item.Codename;
            EXPECT_TRUE(FindBy(catalogue.ChatTags, &ChatTag::Codename, item.Tags.at(0))) << item.Codename;
        }
    }
    for (const ChatTag& tag : catalogue.ChatTags) {
        // Tags for phrases need no picture; any other tag must find its icon in the pack of its
        // type.
        EXPECT_TRUE(tag.Type == "phrases" || packs[tag.Type].contains(tag.Icon + ".png")) << tag.Codename;
    }
    EXPECT_EQ(catalogue.ProductsPacksList.at(0).ProductIds.size(), 3u);
}

TEST_F(Content, MadeUpPlayersFillTheRankings) {
    ScriptedClient& client = NewPlayer();
    const TopsDTO tops(client.Get("/api/top").Node);
    ASSERT_EQ(tops.RatingTopItems.size(), 20u);
    EXPECT_EQ(tops.RatingTopItems[0].League, TLeague::tavik);
    EXPECT_TRUE(client.Get(tops.RatingTopItems[0].AvatarThumb()).Body.starts_with("\x89PNG"));
    ASSERT_TRUE(tops.GetDailyTop() && tops.GetMounthlyTop());
    // The order is highest score first, and equal neighbours are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(tops.GetDailyTop()->ScoreList, std::greater()));

    const HallOfFameDTO hall(client.Get("/api/users/hall?league=0&division=0").Node);
    // The pointer leads into the hall's own list, so the hall must stay alive while it is used.
    const UserRating* own = FindBy(hall.Segment, &UserRating::Id, client.Session.UserId);
    ASSERT_TRUE(own);
    // The same rank is reported by two requests, and they must agree.
    EXPECT_EQ(own->DivisionRank, UserRating(client.Get("/api/users/rating").Node).DivisionRank);
    EXPECT_FALSE(HallOfFameDTO(client.Get("/api/users/hall?league=7&division=4").Node).Top.empty());
}

TEST_F(Faults, BefallAsManyRequestsAsAsked) {
    ScriptedClient& client = NewPlayer();
    Network.Break("/api/top", {.Status = 503, .Code = 10, .Times = 2});
    // The fault lasts for two requests, so the third gets the ordinary answer again.
    for (const int status : {503, 503, 200}) EXPECT_EQ(client.Get("/api/top").Status, status);
    Network.Break("/api/top", {.Body = "<html>"});
    EXPECT_EQ(client.Get("/api/top").Body, "<html>");

    const auto http = Network.MakeHttp();
    std::optional<HttpRequestState> end;
    // The answer is delayed far beyond the 10 seconds that the request allows. Two steps of 6 put
    // the first poll before that limit and the second after it, at 12.
    Network.Break("/api/version", {.Delay = 60});
    http->Send({.Url = "http://server/api/version", .Timeout = 10},
               {client, [&](const HttpResponse& response) { end = response.State; }});
    for (const bool hasEnded : {false, true}) {
        Server.Advance(6);
        http->Poll();
        EXPECT_EQ(end.has_value(), hasEnded);
    }
    EXPECT_EQ(end, HttpRequestState::TimedOut);

    Network.SetOffline(true);
    // Offline there is no HTTP answer at all, which the client reports as -1.
    EXPECT_EQ(client.Get("/api/top").Status, -1);
}

TEST_F(Faults, ASilencedSocketClosesWhenItsClientLosesPatience) {
    ScriptedClient& client = NewClient();
    client.SignUp();
    const auto sockets = Network.MakeWebSockets();
    const auto socket = sockets->Open({fmt::format("ws://server/socket/websocket?user_id={}&access_token={}",
                                                   client.Session.UserId, client.Session.AccessToken)});
    // The silence must hold back the reply to the heartbeat, so any frame that arrives fails the
    // test.
    socket->Received.Subscribe(client, [] { ADD_FAILURE() << "a frame got through"; });
    sockets->Poll();
    Network.SilenceSockets();
    socket->Send(R"({"topic":"phoenix","event":"heartbeat"})");
    // Two steps of 2 seconds: the socket still waits after the first and has closed by the second,
    // without any word from the server.
    for (const bool isOpen : {true, false}) {
        Server.Advance(2);
        sockets->Poll();
        EXPECT_EQ(socket->IsOpen(), isOpen);
    }
}

}  // namespace
}  // namespace tavik
