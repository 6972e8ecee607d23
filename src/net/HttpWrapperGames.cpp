/*
 * Sends the requests for joining, recovering, creating and listing games, and for the online
 * count, tops and hall of fame. Inputs become text fields of a form, or a query string in
 * GetHallOfFame, and the reply comes back through the callback wrapped in Completion. The requests
 * use kBearer, except the one for the online count.
 */
#include <fmt/format.h>

#include "net/ApiPaths.h"
#include "net/GameRecords.h"
#include "net/HttpCompletion.h"
#include "net/HttpWrapper.h"
#include "records/Rankings.h"

namespace tavik {

void HttpWrapper::JoinRatingGame(bool shortGame, ReplyCallback<JoinGameResult> callback) {
    SendPostRequest(Address(api::path_join_raiting_game), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"short", Flag(shortGame)}}));
}

void HttpWrapper::RecoverGame(const std::string& gameid, FlagCallback callback) {
    SendPostRequest(Address(api::path_recover_game), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"recover_game_id", gameid}}));
}

// The password goes out under the key passcode, and the field is present even for an empty
// password. Numbers are turned into text for the form: a chipsBet of 500 is sent as chips_bet
// "500". No range is checked here.
void HttpWrapper::CreateCustomRoom(int gametype, const std::string& roomname, int chipsBet, bool isShort,
                                   const std::string& password, RecordCallback<JoinGameResult> callback) {
    SendPostRequest(Address(api::path_custom_room_create), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"roomname", roomname},
                                      {"gametype", std::to_string(gametype)},
                                      {"short", Flag(isShort)},
                                      {"chips_bet", std::to_string(chipsBet)},
                                      {"passcode", password}}));
}

// Lists by a POST, because the two filters travel in the form and not in the address.
void HttpWrapper::GetRoomList(int gametype, bool isShort, RecordCallback<RoomListDTO> callback) {
    SendPostRequest(Address(api::path_custom_room_list), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"gametype", std::to_string(gametype)}, {"short", Flag(isShort)}}));
}

// Takes no filters, but still passes a form, an empty one.
void HttpWrapper::GetRoomListAll(RecordCallback<RoomListDTO> callback) {
    SendPostRequest(Address(api::path_custom_room_list_all), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({}));
}

void HttpWrapper::GetCurrentGames(ReplyCallback<CurrentGamesDTO> callback) {
    SendGetRequest(Address(api::path_current_games), Completion(std::move(callback)), kBearer);
}

void HttpWrapper::GetCurrentOnline(ReplyCallback<CurrentOnlineDTO> callback) {
    SendGetRequest(Address(api::path_current_online), Completion(std::move(callback)), kAnonymous);
}

void HttpWrapper::GetTop(ReplyCallback<TopsDTO> callback) {
    SendGetRequest(Address(api::path_top), Completion(std::move(callback)), kBearer);
}

void HttpWrapper::GetHallOfFame(int league, int division, ReplyCallback<HallOfFameDTO> callback) {
    // Two query values are needed, so the address is put together by hand: league 3 and division 2
    // end it with "?league=3&division=2". Both are integers and need no percent encoding; a text
    // value added here would. The format puts no slash between _host and the path.
    const std::string url =
        fmt::format("{0}{1}?league={2}&division={3}", _host, api::path_users_hall, league, division);
    SendGetRequest(url, Completion(std::move(callback)), kBearer);
}

void HttpWrapper::EatGame(const std::string&, const Callback<bool, const std::string&>& callback) {
    callback(false, "{}");
}

}  // namespace tavik
