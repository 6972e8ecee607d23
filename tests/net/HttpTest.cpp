/*
 * Tests the HTTP client against small servers on this machine: the exact requests it sends, what
 * it counts as success, and how it deals with broken replies, a missing library, redirects,
 * proxies, certificates and destroyed listeners. Start installs a transport and points the client
 * at a host, a Loopback answers with a handler given by the test, and Await keeps the application
 * going until a condition holds. Get wraps this into one call that waits for its result, and
 * Summary turns a received request into a line to compare.
 */
#include <chrono>
#include <cstdlib>
#include <regex>

#include "engine/DebugLog.h"
#include "engine/FrameSteps.h"
#include "engine/Node.h"
#include "net/HttpWrapper.h"
#include "net/Loopback.h"
#include "net/Network.h"
#include "platform/MainLoop.h"
#include "platform/graphics/Window.h"
#include "records/AuthParams.h"
#include "records/ServerMeta.h"
#include "support/DamagedLibrary.h"

namespace tavik {
namespace {

// Holds the client and the session it reads. The tests change the session through the fixture, not
// through the client.
struct Http : NetworkTest {
    // May be called again within a test, as the certificate test does to change what is trusted.
    // The host can be empty when the test passes whole addresses.
    void Start(const std::string& host, const std::string& trusted = "") {
        InstallNetwork(app, MakeHttpTransport(trusted));
        // Some tests wait for a line of the log or search it for secrets, so logging has to be on.
        DebugLog::Instance().IsLogEnabled = true;
        session.AccessToken = "secret-token";
        // The session is read through a callback, so a token that is changed after Start is still
        // picked up, as the redirect test needs.
        http.Init({.Host = host, .ClientVersion = "1.2.3", .ReadSession = [this] { return session; }});
    }

    // Makes the request look synchronous: the callback stores the outcome and Await runs until it
    // is there. If no outcome comes, the expectation fails and a default result is returned, so
    // the caller can go on.
    HttpResponseResult Get(const std::string& url) {
        std::optional<HttpResponseResult> result;
        http.SendGetRequest(url, {*this, [&](const HttpResponseResult& outcome) { result = outcome; }}, true);
        EXPECT_TRUE(Await([&] { return result.has_value(); }));
        return result.value_or(HttpResponseResult());
    }

    TSession session;
    HttpWrapper& http = app.Root().AddChild().Add<HttpWrapper>();
};

/// A request on one line: method, target, whether it had the token, the kind of body and the body.
std::string Summary(Peer::Request request) {
    // Cuts the line at its last space, which drops the protocol version: "GET /api/top HTTP/1.1"
    // becomes "GET /api/top".
    std::string summary = request.Line.substr(0, request.Line.rfind(' '));
    // A POST has to carry the client version and a GET must not. An absent header reads as empty
    // text, so one comparison covers both.
    if (request.Headers["client-version"] != (summary.starts_with("POST") ? "1.2.3" : "")) summary += " wrong-version";
    if (request.Headers.contains("authorization")) {
        // A token other than the one set in Start is marked, so it cannot pass for the right one.
        summary += request.Headers["authorization"] == "Bearer secret-token" ? " bearer" : " wrong-bearer";
    }

    const std::string type = request.Headers["content-type"];
    if (type.starts_with("multipart/form-data; boundary=")) {
        // Each part of the body begins with two dashes and the boundary that the header names.
        const std::string boundary = "--" + type.substr(type.find('=') + 1);
        // Matches one part: its name, an optional file name followed by a line for the content
        // type, an empty line and the value. A dot does not match a line break, so each group
        // stays on its own line.
        const std::regex part(
            boundary +
            "\r\nContent-Disposition: form-data; name=\"(\\w+)\"(?:; filename=\"(.+)\"\r\n.+)?\r\n\r\n(.*)\r\n");
        // A part becomes "name:file=value". A plain field has no file name and would give
        // "username:=U", so ":=" is shortened to "=" afterwards, while a file stays
        // "avatar:avatar=PNG".
        const std::string parts = ReplaceAll(std::regex_replace(request.Body, part, " $1:$2=$3"), ":=", "=");
        // What remains after the parts is the closing boundary, which is taken off so that the
        // random text does not get into the comparison.
        return summary + " multipart" + ReplaceAll(parts, boundary + "--\r\n", "");
    }
    // An unknown content type is added as it is and so spoils the comparison. An absent one adds
    // nothing, which tells a POST without a form from one with an empty form.
    summary += type == "application/json" ? " json" : type == "application/x-www-form-urlencoded" ? " form" : type;
    return request.Body.empty() ? summary : summary + ' ' + request.Body;
}

// Calls the endpoints one after another and compares each request with its expected line. The
// server refuses them all, since the requests matter here and not the replies.
TEST_F(Http, EveryEndpointSendsExactlyWhatTheServerExpects) {
    // Declared before the server, so it outlives the handler that writes to it.
    Shared<std::string> received;
    const Loopback server([&](Peer& peer) {
        received.Add(Summary(peer.ReadRequest()));
        // The reply repeats a password and a passcode, so the search for secrets at the end covers
        // what is logged of replies as well as of requests.
        peer.Reply(400, R"({"code": 3, "echo": {"password": "P&", "passcode": "4711"}})");
    });
    Start(server.Address());
    // The text fields have different values, so a swapped pair shows up in the expected line. "P&"
    // has to be escaped as P%26 in a form but stays as it is in a multipart body. The large number
    // does not fit into a signed 32-bit integer and has to arrive whole.
    const AuthParams p{AuthType::ep,  "I", "U", "E", "P&", "C", {},  "G", "R",
                       4'000'000'000, "D", "V", "A", "S",  "T", "K", "Y"};
    // The same parameters with picture data, which turn the sign-up from a form into a multipart
    // body.
    AuthParams pictured = p;
    pictured.Avatar = "PNG";

    // Pairs a call with the request it has to cause. An id of "1&x=/" must arrive as 1%26x%3D%2F,
    // or it would add a parameter of its own. A missing id leaves out the query, but an empty one
    // for the light rating still sends "id=".
    const std::pair<std::function<void()>, std::string> endpoints[] = {
        {[&] { http.GetVersion({}); }, "GET /api/version"},
        {[&] { http.GetLicenseTermsVersion({}); }, "GET /api/license_terms_version"},
        {[&] { http.GetClientSettings({}); }, "GET /api/settings"},
        {[&] { http.GetWebSettings(server.Address() + "/flags.json", {}); }, "GET /flags.json"},
        {[&] { http.VerifyToken({}); }, "POST /api/users/verify_token bearer"},
        {[&] { http.SignUp(p, {}); },
         "POST /api/users/sign_up_email form username=U&country=C&email=E&password=P%26&password_confirmation=P%26"},
        {[&] { http.SignUp(pictured, {}); },
         "POST /api/users/sign_up_email multipart username=U country=C email=E password=P& password_confirmation=P& "
         "avatar:avatar=PNG"},
        {[&] { http.SignIn(p, {}); }, "POST /api/users/sign_in_email form email=E&password=P%26"},
        {[&] { http.AuthLegacy(p, {}); }, "POST /api/users/auth_email_legacy form email=E&password=P%26"},
        {[&] { http.SignUpIOSSub(p, {}); },
         "POST /api/users/sign_up_ios_sub form username=U&expired_at=4000000000&sig=G&random_string=R"},
        {[&] { http.SignInIOSSub(p, {}); },
         R"(POST /api/users/sign_in_ios_sub json {"ios_sub":"I","expired_at":"4000000000","sig":"G"})"},
        {[&] { http.SignInGPG(p, {}); }, R"(POST /api/users/sign_in_gpg json {"id_token":"D"})"},
        {[&] { http.SignUpGPG(p, {}); }, "POST /api/users/sign_up_gpg form username=U&id_token=D&avatar=V"},
        {[&] { http.SignUpGPG({}, {}); }, "POST /api/users/sign_up_gpg form username=&id_token="},
        {[&] { http.SignInFB(p, {}); }, R"(POST /api/users/sign_in_fb json {"fb_id":"S","access_token":"A"})"},
        {[&] { http.SignUpFB(p, {}); }, "POST /api/users/sign_up_fb form fb_id=S&access_token=A&username=U&avatar=V"},
        {[&] { http.SignUpGC(pictured, {}); },
         "POST /api/users/sign_up_gc multipart gc_id=S gc_team_player_id=T identity=G username=U avatar:avatar=PNG"},
        {[&] { http.SignUpWebGLVK(p, {}); },
         R"(POST /api/users/sign_up_vk json {"viewer_id":"S","auth_key":"K","username":"U","avatar":"V"})"},
        {[&] { http.SignInWebGLVK(p, {}); }, R"(POST /api/users/sign_in_vk json {"viewer_id":"S","auth_key":"K"})"},
        {[&] { http.SignUpVK(p, {}); }, "POST /api/users/sign_up_vk form access_token=A&email=E"},
        {[&] { http.SignUpOK(p, {}); }, "POST /api/users/sign_up_ok form access_token=A&access_token_secret_key=Y"},
        {[&] { http.SignUpApple(p, {}); }, "POST /api/users/sign_up_apple form id_token=D&username=U"},
        {[&] { http.AppendApple(p, {}); }, "POST /api/users/append_apple bearer form id_token=D"},
        {[&] { http.AppendGPG(p, {}); }, "POST /api/users/append_gpg bearer form id_token=D"},
        {[&] { http.AppendFB(p, {}); }, "POST /api/users/append_fb bearer form fb_id=S&access_token=A"},
        {[&] { http.AppendGC(p, {}); }, "POST /api/users/append_gc bearer form gc_id=S&gc_team_player_id=T&identity=G"},
        {[&] { http.AppendVK({}, {}); }, "POST /api/users/append_vk bearer form access_token="},
        {[&] { http.AppendOK(p, {}); },
         "POST /api/users/append_ok bearer form access_token=A&access_token_secret_key=Y"},
        {[&] { http.GetRating({}); }, "GET /api/users/rating bearer"},
        {[&] { http.GetRating({}, "1&x=/"); }, "GET /api/users/rating?id=1%26x%3D%2F bearer"},
        {[&] { http.GetRatingLight({}, ""); }, "GET /api/users/rating_light?id="},
        {[&] { http.UpdateProfile("U", {}, {}); }, "POST /api/users/profile bearer form username=U"},
        {[&] { http.UpdateProfile("U", "PNG", {}); },
         "POST /api/users/profile bearer multipart username=U avatar:avatar.png=PNG"},
        {[&] { http.SetUsername("U", {}); }, "POST /api/users/username bearer form username=U"},
        {[&] { http.SetCountry("GEO", {}); }, "POST /api/users/country bearer form country=GEO"},
        {[&] { http.UpdateLocale("ka", {}); }, "POST /api/users/locale bearer form locale=ka"},
        {[&] { http.SetAvatar(Bytes("PNG"), {}); }, "POST /api/users/avatar bearer multipart avatar:avatar.png=PNG"},
        {[&] { http.SetAvatar(HttpWrapper::AvatarUri{"V"}, {}); }, "POST /api/users/avatar bearer form avatar=V"},
        {[&] { http.DeleteProfile({}); }, "POST /api/users/delete bearer form"},
        {[&] { http.RecoverProfile({}); }, "POST /api/users/recover bearer form"},
        {[&] { http.UpdateIsGameChatAllowed(true, {}); }, "POST /api/users/game_chat bearer form value=1"},
        {[&] { http.UpdateIsVirtualGiftsAllowed(false, {}); }, "POST /api/users/virtual_gifts bearer form value=0"},
        {[&] { http.AddDeviceTokenFCM("F", {}); }, "POST /api/notifications/add_fcm bearer form registration_token=F"},
        {[&] { http.UpdateIsNotificationsAllowed(true, {}); },
         "POST /api/notifications/is_notifications_allowed bearer form value=1"},
        {[&] { http.UpdateIsInviteAllowed(true, {}); },
         "POST /api/notifications/is_invite_game_allowed bearer form value=1"},
        {[&] { http.UpdateIsFriendsAllowed(true, {}); },
         "POST /api/notifications/is_friends_allowed bearer form value=1"},
        {[&] { http.UpdateIsMessagesAllowed(true, {}); },
         "POST /api/notifications/is_messages_allowed bearer form value=1"},
        {[&] { http.ReportAvatar("1", "2", "fb", {}); },
         "POST /api/reports/avatar form reporter_id=1&abuser_id=2&reporter_platform=fb"},
        {[&] { http.JoinRatingGame(true, {}); }, "POST /api/rating_game/join bearer form short=1"},
        {[&] { http.RecoverGame("9", {}); }, "POST /api/rating_game/recover bearer form recover_game_id=9"},
        {[&] { http.CreateCustomRoom(2, "N", 500, false, "", {}); },
         "POST /api/custom_game/create bearer form roomname=N&gametype=2&short=0&chips_bet=500&passcode="},
        {[&] { http.GetRoomList(3, true, {}); }, "POST /api/custom_game/list bearer form gametype=3&short=1"},
        {[&] { http.GetRoomListAll({}); }, "POST /api/custom_game/list_all_2 bearer form"},
        {[&] { http.GetCurrentGames({}); }, "GET /api/users/current_games bearer"},
        {[&] { http.GetCurrentOnline({}); }, "GET /api/users/current_online"},
        {[&] { http.GetTop({}); }, "GET /api/top bearer"},
        {[&] { http.GetHallOfFame(3, 2, {}); }, "GET /api/users/hall?league=3&division=2 bearer"},
        {[&] { http.GetProductsList({}); }, "GET /api/purchase/products"},
        {[&] { http.GetDLCList({}); }, "GET /api/dlc"},
        {[&] { http.GetUserSkins({}); }, "GET /api/skins/user_skins bearer"},
        {[&] { http.PurchaseInternalSkin("s", {}); }, "POST /api/purchase/internal_skin bearer form codename=s"},
        {[&] { http.PurchaseInternalGift("g", "2", 3, true, false, {}); },
         "POST /api/purchase/internal_gift bearer form product=g&receiver_id=2&count=3&private=1&anon=0"},
        {[&] { http.GetUserBoosters({}); }, "GET /api/boosters/user_boosters bearer"},
        {[&] { http.InstallBooster(1, "b", {}); },
         "POST /api/boosters/install_booster bearer form slot=1&user_booster_id=b"},
        {[&] { http.OffersCurrent({}); }, "POST /api/special_offers/current bearer"},
        {[&] { http.OffersIncViews("o", {}); },
         "POST /api/special_offers/inc_views bearer form user_special_offer_id=o"},
        {[&] { http.UserVirtualGiftsList("2", {}); }, "GET /api/virtual_gifts/user?user_id=2 bearer"},
        {[&] { http.UserVirtualGiftDelete("g", {}); }, "POST /api/virtual_gifts/delete bearer form user_gift_id=g"},
        {[&] { http.GetChips({}); }, "GET /api/users/chips bearer"},
        {[&] { http.RechargeChips({}); }, "POST /api/users/recharge_chips bearer"},
        {[&] { http.GetCoins({}); }, "GET /api/users/coins bearer"},
        {[&] { http.RechargeCoins({}); }, "POST /api/users/recharge_coins bearer"},
        {[&] { http.GetAdsReward({}); }, "GET /api/ads_reward bearer"},
        {[&] { http.ObtainAdsReward({}); }, "POST /api/ads_reward bearer form currency=1"},
        {[&] { http.UpdateAndroidAdid("a", {}); }, "POST /api/purchase/adid bearer form adid_android=a"},
        {[&] { http.UpdateIOSAdid("a", {}); }, "POST /api/purchase/adid bearer form adid_ios=a"},
        {[&] { http.GetGamesCount({}); }, "GET /api/purchase/games bearer"},
    };
    for (std::size_t count = 0; const auto& [call, expected] : endpoints) {
        call();
        // The capture raises the outer count and keeps the new value, so the first call waits for
        // one request and the second for two. A missing request ends the test here, because the
        // lines after it would be compared with the wrong calls.
        ASSERT_TRUE(Await([&, count = ++count] { return received.All().size() == count; })) << expected;
        EXPECT_EQ(received.All().back(), expected);
    }
    // The server has the last request before the client has dealt with its reply. Waiting for this
    // line makes sure that the log is filled before it is searched.
    EXPECT_TRUE(Await([&] { return log.Contains("AbsolutePath: /api/purchase/games"); }));
    // The passcode is searched for with its closing quote, so the same digits within another
    // number do not count.
    for (const char* secret : {"secret-token", "P&", "4711\""}) EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(Http, WhatCountsAsSuccess) {
    // Status and body are judged together. 200 and 201 succeed with valid JSON, but 202 does not,
    // and 200 with a web page in place of JSON fails with code -1. For a refusal, code and reason
    // come from the body.
    const struct {
        int status;
        const char* body;
        bool success;
        int code;
        const char* reason;
    } cases[] = {{200, "{}", true, 0, "unknown"},
                 {201, "{}", true, 0, "unknown"},
                 {202, "{}", false, 0, ""},
                 {401, R"({"code": 10, "reason": "ban"})", false, 10, "ban"},
                 {500, "oops", false, -1, "invalid json"},
                 {200, "<html>Hotspot</html>", false, -1, "invalid json"}};
    const Loopback server([&](Peer& peer) {
        // In "GET /3?q" the character at position 5 is the digit after the slash, which picks the
        // case. This works for up to ten cases.
        const auto& reply = cases[peer.ReadRequest().Line.at(5) - '0'];
        peer.Reply(reply.status, reply.body);
    });
    Start(server.Address());

    for (int i = 0; const auto& expected : cases) {
        bool answered = false;
        // The query is there to be dropped: the result has to report "/3" and not "/3?q".
        http.GetWebSettings(fmt::format("{}/{}?q", server.Address(), i),
                            {*this, [&](const HttpResponseResult& result, const WebSettingsDTO* record) {
                                 // The record is expected to be null whenever the request failed,
                                 // so a listener has to check for it.
                                 EXPECT_EQ(std::tuple(result.Url, result.StatusCode, result.Success, record != nullptr,
                                                      result.Error.Code, result.Error.Reason),
                                           std::tuple(fmt::format("/{}", i), expected.status, expected.success,
                                                      expected.success, expected.code, expected.reason));
                                 answered = true;
                             }});
        ASSERT_TRUE(Await([&] { return answered; }));
        // Raised after the answer is in, because the callback reads i by reference to build the
        // expected address.
        ++i;
    }
}

TEST_F(Http, NotModifiedIsASuccessAndNoContentIsNot) {
    // The path names the status to send: positions 5 to 7 of "GET /304" are "304". The body is
    // empty, so the status alone has to decide.
    const Loopback server([](Peer& peer) { peer.Reply(std::stoi(peer.ReadRequest().Line.substr(5, 3)), ""); });
    Start("");
    EXPECT_TRUE(Get(server.Address() + "/304").Success);
    EXPECT_FALSE(Get(server.Address() + "/204").Success);
}

// Covers replies that break off, grow too large, never come or cannot be asked for. All but the
// timeout have to look the same to the caller.
TEST_F(Http, ARequestWithoutAWholeReplyFails) {
    // Accepts the connection and then says nothing, which leaves the client to its own timeout.
    const Loopback silent([](Peer& peer) { peer.Idle(); });
    // Promises 9 bytes and sends 2.
    const Loopback cut(
        [](Peer& peer) { peer.ReadRequest(), peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{}"); });
    // 17 << 20 is 17,825,792 bytes, more than the client is expected to take in.
    const Loopback endless([](Peer& peer) { peer.ReadRequest(), peer.Reply(200, std::string(17 << 20, ' ')); });
    // The temporary server is gone at the end of this statement, so its address is one where
    // nobody listens any more.
    const std::string refusing = Loopback([](Peer&) {}).Address();
    Start("");

    // The last address checks that a local file cannot be read through the client.
    for (const std::string& url : {cut.Address(), endless.Address(), refusing, std::string("file:///etc/passwd")}) {
        const HttpResponseResult result = Get(url);
        // Data has to be empty even for the reply that broke off, so no half of a body gets
        // through.
        EXPECT_EQ(std::tuple(result.Success, result.StatusCode, result.State, result.Data),
                  std::tuple(false, -1, HttpRequestState::Error, ""))
            << url;
    }
    // Shortened after the other cases, so these still run with the usual limit and cannot end as
    // timeouts by accident.
    app.Get<HttpTransport>().RequestTimeout = 0.5f;
    EXPECT_EQ(Get(silent.Address()).State, HttpRequestState::TimedOut);
    EXPECT_TRUE(log.Contains("Error. HttpResponseResult: request not finished. AbsolutePath: /"));
}

// Runs the same request twice, first against a refused connection and then without the library,
// and demands the same result and the same log lines.
TEST_F(Http, WithoutTheWebLibraryEveryRequestFailsAsARefusedOne) {
    const std::string refusing = Loopback([](Peer&) {}).Address();
    // Gathers all that a listener and the log can tell about one failed request into a tuple, so
    // that two runs can be compared as a whole.
    const auto outcome = [&] {
        const log::Capture lines;
        std::optional<HttpResponseResult> result;
        http.GetVersion({*this, [&](const HttpResponseResult& outcome, const ServerVersion*) { result = outcome; }});
        EXPECT_TRUE(Await([&] { return result.has_value(); }));
        const HttpResponseResult ended = result.value_or(HttpResponseResult());
        // The address and the duration differ from run to run and are cut out. The pattern takes
        // the number, the space and the first letter of "seconds", which is why the expected text
        // below says "finished in econds".
        const std::string said =
            std::regex_replace(ReplaceAll(lines.Text(), refusing, ""), std::regex("[0-9.]+ s"), "");
        return std::tuple(ended.Success, ended.StatusCode, ended.State, ended.Data, ended.Error.Code,
                          ended.Error.Reason, said);
    };
    const auto refused = std::tuple(false, -1, HttpRequestState::Error, std::string(), 0, std::string("unknown"),
                                    std::string("HttpController. Request to /api/version finished in econds.\n"
                                                "error: Error. HttpResponseResult: request not finished. "
                                                "AbsolutePath: /api/version\n"));
    Start(refusing);
    // Makes sure first that the expected tuple is right for a refused connection, before it serves
    // as the measure for the damaged library.
    EXPECT_EQ(outcome(), refused);

    // From here on the library cannot be opened. The comparison runs in a child process: its
    // verdict comes back as the exit status, and its log goes to stderr, where the message about
    // offline play is looked for. std::_Exit ends the child without running destructors.
    const DamagedLibrary damaged("libcurl.so.4");
    // The child has come through the lines above with the damaged library, so its transport is already without it.
    EXPECT_EXIT(
        {
            const bool same = outcome() == refused;
            std::fputs(log.Text().c_str(), stderr);
            std::_Exit(same ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "The library libcurl.so.4 cannot be opened: .*the game plays offline");
}

TEST_F(Http, TheTokenFollowsNoRedirectAndCannotAddAHeader) {
    Shared<std::string> received;
    const Loopback other([&](Peer& peer) { received.Add(Summary(peer.ReadRequest())), peer.Reply(200, "{}"); });
    // Sends the client on to the other server, which has a different port and so must not be given
    // the token.
    const Loopback server(
        [&](Peer& peer) { peer.ReadRequest(), peer.Reply(302, "", "Location: " + other.Address() + "/x\r\n"); });
    Start("");
    // The redirect itself is followed, and the reply of the second server counts.
    EXPECT_TRUE(Get(server.Address()).Success);

    // A line break in the token would start a header of its own, so the request has to fail.
    session.AccessToken = "t\r\nX-Admin: 1";
    EXPECT_FALSE(Get(other.Address()).Success);
    // One request has arrived, the redirected one, and without a token. The one with the broken
    // token was not sent at all.
    EXPECT_EQ(received.All(), std::vector<std::string>{"GET /x"});
}

TEST_F(Http, AServerOnThisMachineIsNotAskedForThroughAProxy) {
    // Makes a handler that replies with a fixed status, so the result tells who was asked: 200
    // comes from the server and 502 from the proxy.
    const auto answering = [](int status) {
        return [status](Peer& peer) { peer.ReadRequest(), peer.Reply(status, "{}"); };
    };
    const Loopback server(answering(200)), proxy(answering(502));
    setenv("http_proxy", proxy.Address().c_str(), true);
    // Both spellings are removed, so the exception for this machine has to come from the client
    // and not from the environment.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // Starts after the environment is set, so the new transport can see the proxy.
    Start("");
    EXPECT_TRUE(Get(server.Address()).Success);
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // proxy.
    unsetenv("http_proxy");
}

TEST_F(Http, OnlyATrustedCertificateForTheRightNameIsAccepted) {
    const auto answer = [](Peer& peer) { peer.ReadRequest(), peer.Reply(200, "{}"); };
    // The second argument makes the server speak TLS with a certificate for that name.
    const Loopback right(answer, "localhost"), misnamed(answer, "elsewhere.example");
    Start("");
    // The name is right here, but nobody has vouched for the certificate.
    EXPECT_FALSE(Get(right.Address()).Success);
    Start("", misnamed.CertificateFile());
    // Now the certificate is trusted, but it was issued for another name. Trust and name both have
    // to fit, as they do in the last case.
    EXPECT_FALSE(Get(misnamed.Address()).Success);
    Start("", right.CertificateFile());
    EXPECT_TRUE(Get(right.Address()).Success);
}

TEST_F(Http, TheSpareTlsLibraryLoadedIdleLeavesTheEnvironmentAndHttpsAsTheyWere) {
    constexpr const char* kSkipSetUp = "GNUTLS_NO_IMPLICIT_INIT";
    // The test compares the environment before and after, so it needs the variable to be absent at
    // the start.
    ASSERT_EQ(std::getenv(kSkipSetUp), nullptr);
    LoadSpareTlsLibraryIdle();
    EXPECT_EQ(std::getenv(kSkipSetUp), nullptr);  // the programs that the game starts see none of it
    // A value that was already set has to be put back, not just removed.
    setenv(kSkipSetUp, "0", 1);
    LoadSpareTlsLibraryIdle();
    EXPECT_STREQ(std::getenv(kSkipSetUp), "0");
    unsetenv(kSkipSetUp);

    // Loading the spare library must not disturb the one in use, so an HTTPS request still has to
    // work afterwards.
    const Loopback server([](Peer& peer) { peer.ReadRequest(), peer.Reply(200, "{}"); }, "localhost");
    Start("", server.CertificateFile());
    EXPECT_TRUE(Get(server.Address()).Success);
}

TEST_F(Http, TheReplyOfADestroyedComponentIsDropped) {
    const Loopback server([](Peer& peer) { peer.ReadRequest(), peer.Reply(200, "{}"); });
    Start(server.Address());
    auto& asker = app.Root().AddChild().Add<Component>();
    // The callback belongs to the asker, which is destroyed while the request is on its way. If it
    // is called all the same, the test fails.
    http.GetVersion({asker, [] { ADD_FAILURE(); }});
    asker.Owner().Destroy();
    // Waits until the request is reported as finished. Without this the test could end before the
    // reply had a chance to reach the callback.
    EXPECT_TRUE(Await([&] { return log.Contains("/api/version finished in"); }));
}

// Checks that a reply wakes the waiting loop, and that the request sent from its callback is also
// answered before the steps of the frame end.
TEST_F(Http, AChainOfRepliesFromCloseByIsTakenBeforeItsFrameIsPainted) {
    using namespace std::chrono_literals;
    const Loopback server([](Peer& peer) { peer.ReadRequest(), peer.Reply(200, "{}"); });
    Start(server.Address());
    const std::unique_ptr<Window> window = Window::OpenHidden();
    ASSERT_TRUE(window);
    AllowWakingMainLoop(true);
    // Empties the window's queue at each poll, so that an event already seen does not end the next
    // wait at once.
    app.Polling.Subscribe(*this, [&window] {
        while (window->NextEvent()) continue;
    });
    // A reply and the request that it sends, with room among the steps for a wake of progress before each reply.
    int replies = 0;
    // Has to be a std::function with a name, because the callback calls it again for the second
    // request. Both run while this function is still active, so capturing by reference works.
    std::function<void()> ask = [&] {
        http.SendGetRequest(server.Address(),
                            {*this,
                             [&](const HttpResponseResult& result) {
                                 EXPECT_TRUE(result.Success);
                                 // The count goes up first, so the first reply sends one more
                                 // request and the second ends the chain.
                                 if (++replies < 2) ask();
                             }},
                            false);
    };

    // The first function waits for an event up to the given time, and the second takes a step of
    // the application without letting game time pass.
    const FrameSteps steps{[&window](double seconds) { return window->WaitForEvent(seconds); },
                           [this] { app.Step(0); }};
    const auto began = std::chrono::steady_clock::now();
    app.Step(0);
    ask();
    // The deadline of 5 s lies beyond the 3 s allowed below, so steps that merely wait it out fail
    // the test even if both replies came.
    steps.TakeUntil(app, began, began + 5s);
    // Switched off before the checks, so the look for late replies below runs without wakes.
    AllowWakingMainLoop(false);
    EXPECT_EQ(replies, 2);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 3s) << "nothing was left to wait for";
    if (replies < 2) {
        // Tells a reply that came without waking the loop from one that did not come.
        const bool cameToALook = Await([&] { return replies == 2; });
        ADD_FAILURE() << (cameToALook ? "the replies came, but the loop was not woken for them"
                                      : "the replies did not come within 30 s either");
    }
}

}  // namespace
}  // namespace tavik
