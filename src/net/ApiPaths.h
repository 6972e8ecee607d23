/*
 * Holds the server's paths as compile-time string views, from the root slash on and without host,
 * query or parameters. Being inline, each constant is one object shared by all the files that
 * include the header. The strings are the contract with the server and the names serve only the
 * callers, so a name may differ from its path in wording; go by the string when matching a
 * request.
 */
#pragma once

#include <string_view>

// Every path of the game server's REST interface, also those that the client does not call.
namespace tavik::api {

// Meta data, sign-in and linking.
inline constexpr std::string_view path_version = "/api/version";
inline constexpr std::string_view path_license_terms_version = "/api/license_terms_version";
inline constexpr std::string_view path_settings = "/api/settings";
// The one path under /auth rather than /api, so a shared "/api" prefix cannot be factored out of
// the table.
inline constexpr std::string_view path_reset = "/auth/password";
inline constexpr std::string_view path_users_verify_token = "/api/users/verify_token";
// The two e-mail paths end in _email, which their names leave out.
inline constexpr std::string_view path_users_sign_up = "/api/users/sign_up_email";
inline constexpr std::string_view path_users_sign_in = "/api/users/sign_in_email";
inline constexpr std::string_view path_users_auth_legacy = "/api/users/auth_email_legacy";
// The endings of the paths tell the sign-in methods apart. The ios_sub pair is distinct from
// sign_up_apple further down, so one cannot stand in for the other.
inline constexpr std::string_view path_users_sign_up_ios_sub = "/api/users/sign_up_ios_sub";
inline constexpr std::string_view path_users_sign_in_ios_sub = "/api/users/sign_in_ios_sub";
inline constexpr std::string_view path_users_sign_in_gpg = "/api/users/sign_in_gpg";
inline constexpr std::string_view path_users_sign_up_gpg = "/api/users/sign_up_gpg";
inline constexpr std::string_view path_users_sign_in_fb = "/api/users/sign_in_fb";
inline constexpr std::string_view path_users_sign_up_fb = "/api/users/sign_up_fb";
// For gc, ok and apple the table has a sign_up and an append path but no sign_in; gpg, fb and vk
// have all three.
inline constexpr std::string_view path_users_sign_up_gc = "/api/users/sign_up_gc";
inline constexpr std::string_view path_users_sign_in_vk = "/api/users/sign_in_vk";
inline constexpr std::string_view path_users_sign_up_vk = "/api/users/sign_up_vk";
inline constexpr std::string_view path_users_sign_up_ok = "/api/users/sign_up_ok";
inline constexpr std::string_view path_users_sign_up_apple = "/api/users/sign_up_apple";
// The append paths hold one entry for each of six account kinds; e-mail and ios_sub have none.
inline constexpr std::string_view path_users_append_apple = "/api/users/append_apple";
inline constexpr std::string_view path_users_append_gpg = "/api/users/append_gpg";
inline constexpr std::string_view path_users_append_fb = "/api/users/append_fb";
inline constexpr std::string_view path_users_append_gc = "/api/users/append_gc";
inline constexpr std::string_view path_users_append_vk = "/api/users/append_vk";
inline constexpr std::string_view path_users_append_ok = "/api/users/append_ok";

// The profile, notifications and reports.
inline constexpr std::string_view path_get_rating = "/api/users/rating";
// path_get_rating is a prefix of this one, so code that recognises a path has to compare it whole.
inline constexpr std::string_view path_get_rating_light = "/api/users/rating_light";
inline constexpr std::string_view path_profile = "/api/users/profile";
inline constexpr std::string_view path_country = "/api/users/country";
inline constexpr std::string_view path_users_locale = "/api/users/locale";
inline constexpr std::string_view path_username = "/api/users/username";
inline constexpr std::string_view path_avatar = "/api/users/avatar";
inline constexpr std::string_view path_users_delete = "/api/users/delete";
inline constexpr std::string_view path_users_recover = "/api/users/recover";
// Despite the is_ prefix these are paths, not flags: the constant itself says nothing about
// whether the thing is allowed.
inline constexpr std::string_view is_game_chat_allowed = "/api/users/game_chat";
inline constexpr std::string_view is_virtual_gifts_allowed = "/api/users/virtual_gifts";
inline constexpr std::string_view path_notif_add_fcm = "/api/notifications/add_fcm";
// From here on four names equal the last part of their paths, unlike the two is_ names above,
// which lie under /api/users.
inline constexpr std::string_view is_notifications_allowed = "/api/notifications/is_notifications_allowed";
inline constexpr std::string_view is_invite_game_allowed = "/api/notifications/is_invite_game_allowed";
inline constexpr std::string_view is_friends_allowed = "/api/notifications/is_friends_allowed";
inline constexpr std::string_view is_messages_allowed = "/api/notifications/is_messages_allowed";
inline constexpr std::string_view path_reports_avatar = "/api/reports/avatar";
inline constexpr std::string_view path_rich = "/api/users/rich";
inline constexpr std::string_view path_get_info = "/api/users/info";
inline constexpr std::string_view path_preferences = "/api/users/preferences";

// Games, rooms and rankings.
inline constexpr std::string_view path_join_raiting_game = "/api/rating_game/join";
inline constexpr std::string_view path_recover_game = "/api/rating_game/recover";
// The names say custom_room where the paths say custom_game. The path_room_ constants below belong
// to another branch, /api/room.
inline constexpr std::string_view path_custom_room_create = "/api/custom_game/create";
inline constexpr std::string_view path_custom_room_list = "/api/custom_game/list";
// The ending _2 belongs to the path and is absent from the name; path_custom_room_list is a
// separate path, not a shorter spelling of this one.
inline constexpr std::string_view path_custom_room_list_all = "/api/custom_game/list_all_2";
inline constexpr std::string_view path_current_games = "/api/users/current_games";
inline constexpr std::string_view path_current_online = "/api/users/current_online";
inline constexpr std::string_view path_top = "/api/top";
inline constexpr std::string_view path_users_hall = "/api/users/hall";
inline constexpr std::string_view path_custom_room_current = "/api/custom_game/current";
// Games are spread over three branches: /api/game here, /api/rating_game and /api/custom_game
// above.
inline constexpr std::string_view path_podium = "/api/game/podium";
inline constexpr std::string_view path_game_list = "/api/game/list";
inline constexpr std::string_view path_room_list = "/api/room/list";
inline constexpr std::string_view path_room_join = "/api/room/join";
inline constexpr std::string_view path_room_start = "/api/room/start";
inline constexpr std::string_view path_room_kick = "/api/room/kick";
inline constexpr std::string_view path_room_drop = "/api/room/drop";
inline constexpr std::string_view path_room_view = "/api/room/view";
inline constexpr std::string_view path_room_leave = "/api/room/leave";
inline constexpr std::string_view path_room_ready = "/api/room/ready";
inline constexpr std::string_view path_ping = "/api/ping";

// The catalogue, goods, chips and rewards.
inline constexpr std::string_view path_product_list = "/api/purchase/products";
// Ends at /api/dlc, without the list part that the name might suggest.
inline constexpr std::string_view path_dlc_list = "/api/dlc";
inline constexpr std::string_view path_user_skins = "/api/skins/user_skins";
inline constexpr std::string_view path_purchase_internal_skin = "/api/purchase/internal_skin";
inline constexpr std::string_view path_purchase_gift = "/api/purchase/internal_gift";
inline constexpr std::string_view path_user_boosters = "/api/boosters/user_boosters";
inline constexpr std::string_view path_install_booster = "/api/boosters/install_booster";
inline constexpr std::string_view path_offers_current = "/api/special_offers/current";
inline constexpr std::string_view path_offers_inc_views = "/api/special_offers/inc_views";
// The two gift paths here are under /api/virtual_gifts; is_virtual_gifts_allowed has a similar
// ending but lies under /api/users.
inline constexpr std::string_view path_user_virtual_gifts = "/api/virtual_gifts/user";
inline constexpr std::string_view path_user_profile_gift_del = "/api/virtual_gifts/delete";
// Chips and coins each have a plain path and a recharge_ one, all four under /api/users.
inline constexpr std::string_view path_get_chips = "/api/users/chips";
inline constexpr std::string_view path_recharge_chips = "/api/users/recharge_chips";
inline constexpr std::string_view path_get_coins = "/api/users/coins";
inline constexpr std::string_view path_recharge_coins = "/api/users/recharge_coins";
inline constexpr std::string_view path_ads_reward = "/api/ads_reward";
inline constexpr std::string_view path_purchase_adid = "/api/purchase/adid";
inline constexpr std::string_view path_purchase_games = "/api/purchase/games";
// Lies under /api/purchase, unlike path_user_boosters and path_install_booster, which share
// /api/boosters.
inline constexpr std::string_view path_booster_list = "/api/purchase/boosters";
inline constexpr std::string_view path_orders = "/api/users/orders";

}  // namespace tavik::api
