// The values that are kept outside the record, each under a key of its own.
#include "core/preferences/PreferenceKeys.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/Application.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/Files.h"
#include "platform/storage/SecureStore.h"

namespace tavik {
namespace {

using namespace preference_keys;

constexpr std::size_t kMostRecentPhrases = 6;
constexpr std::size_t kMostRecentPictures = 32;
// How far in the past the token time is put when none has been stored yet.
constexpr std::chrono::hours kAgeOfUnsentToken{48};

KeyValueStore& Store() {
    return App().Get<KeyValueStore>();
}

SecureStore& Secrets() {
    return App().Get<SecureStore>();
}

std::filesystem::path AvatarFile() {
    return App().Get<DataFolders>().Data / "avatar.png";
}

// A missing key reaches the parser as empty text, so a caller that must tell "never stored" from
// "stored" has to ask the store first, as `ReadRecord` does.
Json ReadJson(std::string_view key) {
    return Json::Parse(Store().Text(key).value_or(""));
}

// Checks for the key before parsing, so that a value never stored comes back as `nullopt` and not
// as a record built from nothing.
template <class Record>
std::optional<Record> ReadRecord(std::string_view key) {
    if (!Store().Has(key)) return std::nullopt;
    return Record(ReadJson(key));
}

// Stores the ids as a JSON array of strings, the form that `Texts` reads back. The list is written
// as given, with no limit and no search for duplicates.
void WriteIds(std::string_view key, const std::vector<std::string>& ids) {
    Store().Set(key, Json::Array({ids.begin(), ids.end()}).ToString());
}

// Moves an id to the front, newest first. With a limit of 6 and a to f stored, adding c gives c,
// a, b, d, e, f, while adding g gives g, a, b, c, d, e.
void AddRecent(std::string_view key, const std::string& id, std::size_t limit) {
    std::vector<std::string> ids = ReadJson(key).Texts();
    std::erase(ids, id);
    ids.insert(ids.begin(), id);
    // Without the `min`, `resize` would pad a shorter list with empty ids up to the limit.
    ids.resize(std::min(ids.size(), limit));
    WriteIds(key, ids);
}

}  // namespace

// Looks in both stores, because a session may still lie in the plain one until `Session` moves it.
bool UserPreferenceManager::HasSession() const {
    return Secrets().Get(kSession) || Store().Has(kSession);
}

// Works one way only: `true` changes nothing, since it is a stored session that makes `HasSession`
// true. `false` has to clear both stores, or `Session` would bring the plain copy back.
void UserPreferenceManager::SetHasSession(bool has) {
    if (has) return;
    Secrets().Remove(kSession);
    Store().Remove(kSession);
}

// Not const, because reading also moves a plain copy into the secure store. After the first call
// the plain key is gone and the secure store alone answers.
TSession UserPreferenceManager::Session() {
    // Earlier versions kept it among the plain preferences.
    if (const std::optional<std::string> plain = Store().Text(kSession)) {
        // A secure copy wins over the plain one, as `SetSession` writes only there. The secure
        // copy is written before the plain one is removed, so stopping between the two steps
        // leaves the session in place.
        if (!Secrets().Get(kSession)) Secrets().Set(kSession, *plain);
        Store().Remove(kSession);
    }
    const std::optional<std::string> text = Secrets().Get(kSession);
    return text ? TSession(Json::Parse(*text)) : TSession();
}

void UserPreferenceManager::SetSession(const TSession& session) {
    Secrets().Set(kSession, session.ToString());
}

bool UserPreferenceManager::HasUserRating() const {
    return Store().Has(kUserRating);
}

// As with `SetHasSession`, only `false` has an effect; a rating comes into being through
// `SetUserRating`.
void UserPreferenceManager::SetHasUserRating(bool has) {
    if (!has) Store().Remove(kUserRating);
}

// Gives a default rating when none is stored, so only `HasUserRating` can tell the two cases
// apart. The type is written with `tavik::` because inside the class the plain name means this
// method.
UserRating UserPreferenceManager::UserRating() const {
    return ReadRecord<tavik::UserRating>(kUserRating).value_or(tavik::UserRating());
}

void UserPreferenceManager::SetUserRating(const tavik::UserRating& profile) {
    Store().Set(kUserRating, profile.ToString());
}

std::optional<DlcPacksList> UserPreferenceManager::DlcList() const {
    return ReadRecord<DlcPacksList>(kDlcList);
}

void UserPreferenceManager::SetDlcList(const DlcPacksList& list) {
    Store().Set(kDlcList, list.ToString());
}

bool UserPreferenceManager::HasServerProductList() const {
    return Store().Has(kProducts);
}

std::optional<ServerProductList> UserPreferenceManager::ServerProductList() const {
    return ReadRecord<tavik::ServerProductList>(kProducts);
}

void UserPreferenceManager::SetServerProductList(const tavik::ServerProductList& list) {
    Store().Set(kProducts, list.ToString());
}

bool UserPreferenceManager::HasUserSkins() const {
    return Store().Has(kSkins);
}

std::optional<UserSkinsDTO> UserPreferenceManager::UserSkins() const {
    return ReadRecord<UserSkinsDTO>(kSkins);
}

void UserPreferenceManager::SetUserSkins(const UserSkinsDTO& skins) {
    Store().Set(kSkins, skins.ToString());
}

bool UserPreferenceManager::IsSkusListExist() const {
    return Store().Has(kSkus);
}

// Reads the field names that `SetSkusList` writes, "product_id" with its underscore included. They
// are the stored format, so a name changed on one side only loses that field.
std::vector<SkuInfo> UserPreferenceManager::SkusList() const {
    const Json stored = ReadJson(kSkus);
    std::vector<SkuInfo> skus;
    for (const Json& sku : stored.Items()) {
        // Earlier versions wrote the device's decimal separator.
        const Json priceValue = ReplaceAll(sku["priceValue"].Text(), ",", ".");
        // `priceValue` has gone through text and back, so a stored "4,99" and a stored 4.99 give
        // the same number.
        skus.push_back({.productId = sku["product_id"].Text(),
                        .price = sku["price"].Text(),
                        .priceCurrencyCode = sku["priceCurrencyCode"].Text(),
                        .description = sku["description"].Text(),
                        .title = sku["title"].Text(),
                        .priceValue = priceValue.Float()});
    }
    return skus;
}

void UserPreferenceManager::SetSkusList(const std::vector<SkuInfo>& skus) {
    const auto write = [](const SkuInfo& sku) {
        return Json::Object({{"product_id", sku.productId},
                             {"price", sku.price},
                             {"priceValue", sku.priceValue},
                             {"priceCurrencyCode", sku.priceCurrencyCode},
                             {"description", sku.description},
                             {"title", sku.title}});
    };
    Store().Set(kSkus, Json::ArrayOf(skus, write).ToString());
}

std::vector<std::string> UserPreferenceManager::LastChatPhrases() const {
    return ReadJson(kPhrases).Texts();
}

// Replaces the whole list. One longer than the limit is kept as it is until the next
// `AddLastChatPhrase` cuts it.
void UserPreferenceManager::SetLastChatPhrases(const std::vector<std::string>& ids) {
    WriteIds(kPhrases, ids);
}

void UserPreferenceManager::AddLastChatPhrase(const std::string& id) {
    AddRecent(kPhrases, id, kMostRecentPhrases);
}

std::vector<std::string> UserPreferenceManager::LastChatSmiles() const {
    return ReadJson(kSmiles).Texts();
}

void UserPreferenceManager::SetLastChatSmiles(const std::vector<std::string>& ids) {
    WriteIds(kSmiles, ids);
}

void UserPreferenceManager::AddLastChatSmile(const std::string& id) {
    AddRecent(kSmiles, id, kMostRecentPictures);
}

std::vector<std::string> UserPreferenceManager::LastChatGifts() const {
    return ReadJson(kGifts).Texts();
}

void UserPreferenceManager::SetLastChatGifts(const std::vector<std::string>& ids) {
    WriteIds(kGifts, ids);
}

void UserPreferenceManager::AddLastChatGift(const std::string& id) {
    AddRecent(kGifts, id, kMostRecentPictures);
}

// Not const, as the first read stores `initial`. From then on the stored number wins: after a
// first call with 5, a call with 9 still returns 5.
int UserPreferenceManager::Counter(std::string_view key, int initial) {
    if (!Store().Has(key)) Store().Set(key, initial);
    return Store().Int(key);
}

void UserPreferenceManager::SetCounter(std::string_view key, int value) {
    Store().Set(key, value);
}

// The preference holds the enumerator's number, so renumbering `AuthType` would change the meaning
// of what is already stored.
AuthType UserPreferenceManager::CurrentAuthPlatform() const {
    return AuthType{Store().Int(kAuthPlatform)};
}

void UserPreferenceManager::SetCurrentAuthPlatform(AuthType platform) {
    Store().Set(kAuthPlatform, static_cast<int>(platform));
}

std::string UserPreferenceManager::CurrentProfileKey() const {
    return Store().Text(kProfileKey).value_or("");
}

void UserPreferenceManager::SetCurrentProfileKey(std::string key) {
    Store().Set(kProfileKey, std::move(key));
}

std::string UserPreferenceManager::SingleplayerSave() const {
    return Store().Text(kSave).value_or("");
}

// Calls `Save` at once, which the other setters here do not do.
void UserPreferenceManager::SetSingleplayerSave(std::string save) {
    Store().Set(kSave, std::move(save));
    Save();
}

// Goes by the file alone and does not consult `kHasAvatar`.
std::optional<Picture> UserPreferenceManager::UserAvatar() const {
    return Picture::Decode(ReadWholeFile(AvatarFile()).value_or(""));
}

// Null removes the avatar. The flag is cleared before the file goes and set only once the new file
// is in place; if the replacement fails, the flag keeps its former value.
void UserPreferenceManager::SetUserAvatar(const Picture* avatar) {
    if (!avatar) {
        Store().Set(kHasAvatar, 0);
        RemoveFile(AvatarFile());
    } else if (ReplaceFile(AvatarFile(), avatar->EncodePng())) {
        Store().Set(kHasAvatar, 1);
    }
}

// The first call stores a time 48 hours back, so later calls return that same moment and not one
// that moves along with the clock.
DateTime UserPreferenceManager::LastTokenUpdate() {
    if (!Store().Has(kTokenUpdate)) SetLastTokenUpdate(App().Time().UtcNow() - kAgeOfUnsentToken);
    // The dereference relies on the key being present, which the line above sees to.
    return ParseHelper::DecodeDateTime(*Store().Text(kTokenUpdate));
}

void UserPreferenceManager::SetLastTokenUpdate(DateTime time) {
    Store().Set(kTokenUpdate, ParseHelper::EncodeDateTime(time));
}

}  // namespace tavik
