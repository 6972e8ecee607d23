/*
 * Sends the requests about goods and currency: catalogues, skins, gifts, boosters, special offers,
 * chips, coins and ad rewards. The two catalogue lists, products and DLC, go out as kAnonymous,
 * and the other requests use kBearer. Several methods first write a label to DebugLog, without the
 * arguments. Nothing is kept between calls, so a caller that changes something learns the new
 * state from the reply or by asking again.
 */
#include "engine/DebugLog.h"
#include "net/ApiPaths.h"
#include "net/HttpCompletion.h"
#include "net/HttpWrapper.h"
#include "records/Catalogue.h"
#include "records/DlcPack.h"
#include "records/Goods.h"

namespace tavik {

void HttpWrapper::GetProductsList(ReplyCallback<ServerProductList> callback) {
    SendGetRequest(Address(api::path_product_list), Completion(std::move(callback)), kAnonymous);
}

void HttpWrapper::GetDLCList(ReplyCallback<DlcPacksList> callback) {
    SendGetRequest(Address(api::path_dlc_list), Completion(std::move(callback)), kAnonymous);
}

void HttpWrapper::GetUserSkins(ReplyCallback<UserSkinsDTO> callback) {
    DebugLog::Instance().Log("HTTP GetUserSkins");
    SendGetRequest(Address(api::path_user_skins), Completion(std::move(callback)), kBearer);
}

void HttpWrapper::PurchaseInternalSkin(const std::string& codename, FlagCallback callback) {
    DebugLog::Instance().Log("HTTP PurchaseInternalSkin");
    SendPostRequest(Address(api::path_purchase_internal_skin), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"codename", codename}}));
}

// The two flags are independent, so a gift can be private, anonymous, both or neither. The count
// is sent as given, with no check for zero or a negative number.
void HttpWrapper::PurchaseInternalGift(const std::string& codename, const std::string& receiverId, int count, bool priv,
                                       bool anon, FlagCallback callback) {
    DebugLog::Instance().Log("HTTP PurchaseInternal");
    SendPostRequest(Address(api::path_purchase_gift), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"product", codename},
                                      {"receiver_id", receiverId},
                                      {"count", std::to_string(count)},
                                      {"private", Flag(priv)},
                                      {"anon", Flag(anon)}}));
}

void HttpWrapper::GetUserBoosters(ReplyCallback<UserBoostersDTO> callback) {
    DebugLog::Instance().Log("HTTP GetUserBoosters");
    SendGetRequest(Address(api::path_user_boosters), Completion(std::move(callback)), kBearer);
}

// Replies with the same UserBoostersDTO as GetUserBoosters, so one handler can serve both. The id
// goes out as user_booster_id, and the slot is not checked for range.
void HttpWrapper::InstallBooster(int slot, const std::string& boosterId, ReplyCallback<UserBoostersDTO> callback) {
    DebugLog::Instance().Log("HTTP InstallBooster");
    SendPostRequest(Address(api::path_install_booster), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"slot", std::to_string(slot)}, {"user_booster_id", boosterId}}));
}

// A POST without a body argument, unlike GetRoomListAll, which passes an empty form.
void HttpWrapper::OffersCurrent(RecordCallback<UserSpecialOffersList> callback) {
    DebugLog::Instance().Log("HTTP OffersCurrent");
    SendPostRequest(Address(api::path_offers_current), Completion(std::move(callback)), kBearer);
}

// The id is sent as user_special_offer_id; the reply is a flag and not the updated list, which
// OffersCurrent fetches.
void HttpWrapper::OffersIncViews(const std::string& specialOfferId, FlagCallback callback) {
    DebugLog::Instance().Log("HTTP OffersIncViews");
    SendPostRequest(Address(api::path_offers_inc_views), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"user_special_offer_id", specialOfferId}}));
}

// The id is optional and is handed to Address together with its key, so a missing one is dealt
// with there and not here.
void HttpWrapper::UserVirtualGiftsList(const std::optional<std::string>& userId,
                                       ReplyCallback<UserVirtualGiftsDTO> callback) {
    SendGetRequest(Address(api::path_user_virtual_gifts, "user_id", userId), Completion(std::move(callback)), kBearer);
}

// Expects the id of the gift entry, sent as user_gift_id, not the codename that
// PurchaseInternalGift takes.
void HttpWrapper::UserVirtualGiftDelete(const std::string& userGiftId, FlagCallback callback) {
    SendPostRequest(Address(api::path_user_profile_gift_del), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"user_gift_id", userGiftId}}));
}

void HttpWrapper::GetChips(ReplyCallback<CurrencyDTO> callback) {
    SendGetRequest(Address(api::path_get_chips), Completion(std::move(callback)), kBearer);
}

// Sends no amount, so the caller can't choose one. The reply has the same type as that of
// GetChips, which lets one handler take both.
void HttpWrapper::RechargeChips(ReplyCallback<CurrencyDTO> callback) {
    SendPostRequest(Address(api::path_recharge_chips), Completion(std::move(callback)), kBearer);
}

void HttpWrapper::GetCoins(ReplyCallback<CurrencyDTO> callback) {
    SendGetRequest(Address(api::path_get_coins), Completion(std::move(callback)), kBearer);
}

// Works for coins as RechargeChips does for chips, again with no amount in the request.
void HttpWrapper::RechargeCoins(ReplyCallback<CurrencyDTO> callback) {
    SendPostRequest(Address(api::path_recharge_coins), Completion(std::move(callback)), kBearer);
}

void HttpWrapper::GetAdsReward(ReplyCallback<AdsRewardDTO> callback) {
    SendGetRequest(Address(api::path_ads_reward), Completion(std::move(callback)), kBearer);
}

// Shares its path with GetAdsReward, and only the HTTP method tells the two apart: GET there, POST
// here. The currency is a fixed text, so callers have no say in it.
void HttpWrapper::ObtainAdsReward(ReplyCallback<AdsRewardDTO> callback) {
    SendPostRequest(Address(api::path_ads_reward), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"currency", "1"}}));
}

// Shares its path with UpdateIOSAdid; the field name, adid_android or adid_ios, is what tells the
// platforms apart.
void HttpWrapper::UpdateAndroidAdid(const std::string& adid, FlagCallback callback) {
    DebugLog::Instance().Log("HTTP PurchaseInternal");
    SendPostRequest(Address(api::path_purchase_adid), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"adid_android", adid}}));
}

void HttpWrapper::UpdateIOSAdid(const std::string& adid, FlagCallback callback) {
    DebugLog::Instance().Log("HTTP PurchaseInternal");
    SendPostRequest(Address(api::path_purchase_adid), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"adid_ios", adid}}));
}

void HttpWrapper::GetGamesCount(ReplyCallback<GamesCount> callback) {
    SendGetRequest(Address(api::path_purchase_games), Completion(std::move(callback)), kBearer);
}

}  // namespace tavik
