/*
 * Declares the client for the game server's endpoints and the arguments it is set up with. The
 * callback type of an endpoint tells what arrives on failure: a null record, a record that says
 * nothing, a false flag or just the result. The Completion overloads turn these types into the one
 * callback that Send takes. The session is not kept here; it is read and written through two
 * functions given to Init.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/ManagerArgs.h"
#include "net/HttpBody.h"
#include "net/HttpResponseResult.h"
#include "records/TSession.h"

namespace tavik {

// Names are enough here, because the callbacks take these records by pointer or reference. A file
// that uses Completion with one needs its full definition, since the record is built there.
// TSession is returned by value below, so its header is included.
struct AdsRewardDTO;
struct AuthParams;
struct ClientSettingsDTO;
struct CurrencyDTO;
struct CurrentGamesDTO;
struct CurrentOnlineDTO;
struct DlcPacksList;
struct GamesCount;
struct HallOfFameDTO;
struct JoinGameResult;
struct LicenseTermsVersionVersion;
struct RoomListDTO;
struct ServerProductList;
struct ServerVersion;
struct TopsDTO;
struct UserBoostersDTO;
class UserRating;
struct UserSkinsDTO;
struct UserSpecialOffersList;
struct UserVirtualGiftsDTO;
struct WebSettingsDTO;

struct HttpWrapperArgs : ManagerArgs {
    /// Scheme and host, without a path.
    std::string Host;
    // Goes out as the "client-version" header of POST requests.
    std::string ClientVersion;
    /// The stored session, read afresh for every request.
    std::function<std::optional<TSession>()> ReadSession;
    // SetSession calls this without testing it, so it must be set before a session is stored. A
    // missing ReadSession, by contrast, counts as no session.
    std::function<void(const TSession&)> WriteSession;
};

/// The REST client: one method for each endpoint of the game server. Every call sends one request at once and is
/// answered once, in a later frame. It never queues, retries or caches.
class HttpWrapper : public Component {
public:
    /// The session is empty unless the request succeeded.
    using SessionCallback = RecordCallback<TSession>;
    /// A picture's address, as against its bytes.
    struct AvatarUri {
        // Bytes can be read as a std::string, as DataAsText does, so a bare string would not tell
        // an address from a picture. This wrapper selects the right SetAvatar.
        std::string Address;
    };

    // Must come before the first request, because the host is empty until then. The arguments are
    // moved into the client.
    void Init(HttpWrapperArgs args);

    // Reads the store on each call and returns a copy. No stored session gives a default one, so
    // ask IsHaveSession to tell the two apart.
    TSession Session() const { return StoredSession().value_or(TSession()); }
    // Const because the client keeps no copy: a later Session() shows whatever the store then
    // returns.
    void SetSession(const TSession& session) const { _writeSession(session); }
    // Tells only that something is stored, not that the server still accepts its token.
    bool IsHaveSession() const { return StoredSession().has_value(); }

    // Takes the whole URL, since the host is not added here. With useSession, the stored token is
    // put into the Authorization header.
    void SendGetRequest(const std::string& url, ResultCallback callback, bool useSession);
    void SendPostRequest(const std::string& url, ResultCallback callback, bool useSession, HttpBody body = {});

    // Draws from lower-case letters and digits only.
    static std::string GenerateRandomString(int charAmount);

    // The server itself.
    void GetVersion(ReplyCallback<ServerVersion> callback);
    // The record lives only while the callback runs, because Completion passes the address of a
    // local. Copy what must outlast it; this holds for every ReplyCallback.
    void GetLicenseTermsVersion(ReplyCallback<LicenseTermsVersionVersion> callback);
    void GetClientSettings(ReplyCallback<ClientSettingsDTO> callback);
    /// From a whole address, not from the game server.
    void GetWebSettings(const std::string& url, ReplyCallback<WebSettingsDTO> callback);

    // Signing up and in.
    /// Sends nothing and never calls back.
    void ResetPassword(const std::string& email, const std::string& redirectUrl, ResultCallback callback);
    // The bare result lets the caller tell a refused token, status 401, from a missing reply,
    // status -1.
    void VerifyToken(ResultCallback callback);
    // The completion for a SessionCallback hands the session over without storing it; SetSession
    // is a separate step.
    void SignUp(const AuthParams& params, SessionCallback callback);
    void SignIn(const AuthParams& params, SessionCallback callback);
    void AuthLegacy(const AuthParams& params, SessionCallback callback);
    void SignUpIOSSub(const AuthParams& params, SessionCallback callback);
    void SignInIOSSub(const AuthParams& params, SessionCallback callback);
    void SignInGPG(const AuthParams& params, SessionCallback callback);
    void SignUpGPG(const AuthParams& params, SessionCallback callback);
    void SignInFB(const AuthParams& params, SessionCallback callback);
    void SignUpFB(const AuthParams& params, SessionCallback callback);
    void SignUpGC(const AuthParams& params, SessionCallback callback);
    void SignUpWebGLVK(const AuthParams& params, SessionCallback callback);
    void SignInWebGLVK(const AuthParams& params, SessionCallback callback);
    void SignUpVK(const AuthParams& params, SessionCallback callback);
    void SignUpOK(const AuthParams& params, SessionCallback callback);
    void SignUpApple(const AuthParams& params, SessionCallback callback);

    // Linking another way to sign in.
    void AppendApple(const AuthParams& params, ResultCallback callback);
    // The callback gets only the result, so no new session arrives this way.
    void AppendGPG(const AuthParams& params, ResultCallback callback);
    void AppendFB(const AuthParams& params, ResultCallback callback);
    void AppendGC(const AuthParams& params, ResultCallback callback);
    void AppendVK(const AuthParams& params, ResultCallback callback);
    void AppendOK(const AuthParams& params, ResultCallback callback);

    // Profiles. Without a user id, the signed-in player's.
    void GetRating(ReplyCallback<UserRating> callback, const std::optional<std::string>& userId = {});
    // Fills the same record type as GetRating, so the type alone does not tell which of the two
    // requests it came from.
    void GetRatingLight(ReplyCallback<UserRating> callback, const std::optional<std::string>& userId = {});
    void UpdateProfile(const std::string& username, const std::optional<Bytes>& avatarData, FlagCallback callback);
    void SetUsername(const std::string& username, FlagCallback callback);
    void SetCountry(const std::string& country, FlagCallback callback);
    void UpdateLocale(const std::string& locale, ResultCallback callback);
    void SetAvatar(const Bytes& avatarData, FlagCallback callback);
    void SetAvatar(const AvatarUri& avatarUri, FlagCallback callback);
    void DeleteProfile(FlagCallback callback);
    void RecoverProfile(FlagCallback callback);
    void UpdateIsGameChatAllowed(bool value, ResultCallback callback);
    void UpdateIsVirtualGiftsAllowed(bool value, ResultCallback callback);

    // Notifications and reports.
    void AddDeviceTokenFCM(const std::string& registrationToken, ResultCallback callback);
    void UpdateIsNotificationsAllowed(bool value, ResultCallback callback);
    void UpdateIsInviteAllowed(bool value, ResultCallback callback);
    void UpdateIsFriendsAllowed(bool value, ResultCallback callback);
    void UpdateIsMessagesAllowed(bool value, ResultCallback callback);
    // Three strings in a row: the compiler cannot notice swapped arguments.
    void ReportAvatar(const std::string& userId, const std::string& otherUserId, const std::string& platform,
                      ResultCallback callback);

    // Games, rooms and rankings.
    void JoinRatingGame(bool shortGame, ReplyCallback<JoinGameResult> callback);
    void RecoverGame(const std::string& gameid, FlagCallback callback);
    // JoinGameResult has no default constructor, so after a failure it is read from the error's
    // body and its fields may be empty. Test Success before using the room id; JoinRatingGame
    // gives null instead.
    void CreateCustomRoom(int gametype, const std::string& roomname, int chipsBet, bool isShort,
                          const std::string& password, RecordCallback<JoinGameResult> callback);
    void GetRoomList(int gametype, bool isShort, RecordCallback<RoomListDTO> callback);
    void GetRoomListAll(RecordCallback<RoomListDTO> callback);
    // A null record means that the request failed. A record with an empty RatingGameId means that
    // there is nothing to rejoin.
    void GetCurrentGames(ReplyCallback<CurrentGamesDTO> callback);
    void GetCurrentOnline(ReplyCallback<CurrentOnlineDTO> callback);
    void GetTop(ReplyCallback<TopsDTO> callback);
    void GetHallOfFame(int league, int division, ReplyCallback<HallOfFameDTO> callback);
    /// Sends nothing and reports failure at once.
    void EatGame(const std::string& gameid, const Callback<bool, const std::string&>& callback);

    // The catalogue and what the player owns.
    void GetProductsList(ReplyCallback<ServerProductList> callback);
    void GetDLCList(ReplyCallback<DlcPacksList> callback);
    void GetUserSkins(ReplyCallback<UserSkinsDTO> callback);
    void PurchaseInternalSkin(const std::string& codename, FlagCallback callback);
    // The two flags are neighbours of one type, so mind their order at the call.
    void PurchaseInternalGift(const std::string& codename, const std::string& receiverId, int count, bool priv,
                              bool anon, FlagCallback callback);
    void GetUserBoosters(ReplyCallback<UserBoostersDTO> callback);
    void InstallBooster(int slot, const std::string& boosterId, ReplyCallback<UserBoostersDTO> callback);
    // A record arrives even after a failure, so an empty list proves nothing until Success is
    // checked.
    void OffersCurrent(RecordCallback<UserSpecialOffersList> callback);
    void OffersIncViews(const std::string& specialOfferId, FlagCallback callback = {});
    void UserVirtualGiftsList(const std::optional<std::string>& userId, ReplyCallback<UserVirtualGiftsDTO> callback);
    void UserVirtualGiftDelete(const std::string& userGiftId, FlagCallback callback);

    // Chips, coins and rewards.
    void GetChips(ReplyCallback<CurrencyDTO> callback);
    void RechargeChips(ReplyCallback<CurrencyDTO> callback);
    // Chips and coins share one record type, so the callback has to know which it asked for.
    void GetCoins(ReplyCallback<CurrencyDTO> callback);
    void RechargeCoins(ReplyCallback<CurrencyDTO> callback);
    void GetAdsReward(ReplyCallback<AdsRewardDTO> callback);
    /// In chips.
    void ObtainAdsReward(ReplyCallback<AdsRewardDTO> callback);

    // For analytics.
    void UpdateAndroidAdid(const std::string& adid, FlagCallback callback = {});
    void UpdateIOSAdid(const std::string& adid, FlagCallback callback = {});
    void GetGamesCount(ReplyCallback<GamesCount> callback);

private:
    // Names for the useSession argument, so that a call does not show a bare true or false.
    static constexpr bool kBearer = true, kAnonymous = false;

    // Form fields hold strings, so a flag travels as text.
    static std::string Flag(bool value) { return value ? "1" : "0"; }
    // Nothing is put between host and path, so the path must begin with its own slash.
    std::string Address(std::string_view path) const { return _host + std::string(path); }
    /// With a query of one parameter, if it has a value.
    std::string Address(std::string_view path, std::string_view name, const std::optional<std::string>& value) const;
    // Tests the function first, so asking for a session before Init gives none instead of
    // throwing.
    std::optional<TSession> StoredSession() const { return _readSession ? _readSession() : std::nullopt; }
    // Adds to the request in place, so it has to run before Send takes the request over.
    void Authorize(HttpRequest& request) const;
    // The last step of both GET and POST: it times the request and turns the response into a
    // result for the callback.
    void Send(HttpRequest request, ResultCallback callback);

    // Each turns a caller's callback into one that takes the bare result. See HttpCompletion.h.
    static ResultCallback Completion(ResultCallback callback) { return callback; }
    ResultCallback Completion(FlagCallback callback);
    // The bodies of the two templates are in HttpCompletion.h; a file that calls them must include
    // it.
    template <class Record>
    ResultCallback Completion(ReplyCallback<Record> callback);
    // SessionCallback is also a RecordCallback, so it matches this template as well. The compiler
    // prefers the plain overload below, and the check for a user id and token depends on that.
    template <class Record>
    ResultCallback Completion(RecordCallback<Record> callback);
    /// A success without a user id or a token fails.
    ResultCallback Completion(SessionCallback callback);
    // May turn a success into a failure, so call it before testing Success.
    static Json ReadReply(HttpResponseResult& result);

    std::string _host;
    std::string _clientVersion;
    std::function<std::optional<TSession>()> _readSession;
    std::function<void(const TSession&)> _writeSession;
};

}  // namespace tavik
