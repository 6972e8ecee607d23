/*
 * Saves the accounts as JSON and reads them back. One `Fields` overload per record lists its keys,
 * and the two templates `Stored` and `Restored` walk that list in opposite directions, calling
 * themselves for nested records, lists and maps. Loading then repairs what the file cannot vouch
 * for, such as ids, list sizes and open bets. Saving does nothing unless a change was marked since
 * the last save.
 */
#include "base/Json.h"
#include "base/Log.h"
#include "devserver/accounts/Accounts.h"
#include "platform/storage/Files.h"

namespace tavik::devserver {
namespace {

// Each record names its stored fields once, for reading and for writing.

void Fields(BoosterUnit& unit, auto field) {
    field("id", unit.Id);
    field("booster", unit.BoosterId);
    field("uses", unit.Uses);
    field("slot", unit.Slot);
    field("end", unit.End);
}

void Fields(ReceivedGift& gift, auto field) {
    field("id", gift.Id);
    field("gift", gift.GiftId);
    field("sender", gift.SenderId);
    field("count", gift.Count);
    field("private", gift.Private);
    field("anonymous", gift.Anonymous);
    field("sent", gift.Sent);
    field("expires", gift.Expires);
}

void Fields(PeriodScore& score, auto field) {
    field("start", score.Start);
    field("points", score.Points);
}

void Fields(Standing& standing, auto field) {
    field("rung", standing.Rung);
    field("rating", standing.Rating);
    field("change", standing.Change);
    field("in series", standing.InSeries);
    field("series", standing.Series);
    field("deflation", standing.Deflation);
}

// The id is left out on purpose of the format: it follows from the position in the list, so the
// order of the accounts must survive saving. Renaming a key makes older files fall back to the
// field's default.
void Fields(Account& account, auto field) {
    field("made up", account.MadeUp);
    field("banned", account.Banned);
    field("deleted", account.Deleted);
    field("identities", account.Identities);
    field("password", account.Password);
    field("tokens", account.Tokens);
    field("name", account.Name);
    field("name changes", account.NameChanges);
    field("country", account.Country);
    field("avatar", account.Avatar);
    field("picture", account.Picture);
    field("paid group", account.PaidGroup);
    field("allows chat", account.AllowsChat);
    field("allows gifts", account.AllowsGifts);
    field("allows notifications", account.AllowsNotifications);
    field("ladder", account.Ladder);
    field("places", account.Places);
    field("daily", account.Daily);
    field("monthly", account.Monthly);
    field("feats", account.Feats);
    field("chips", account.Chips);
    field("staked", account.Staked);
    field("refill from", account.RefillFrom);
    field("ads watched", account.AdsWatched);
    field("last ad", account.LastAd);
    field("skins", account.Skins);
    field("boosters", account.Boosters);
    field("gifts", account.Gifts);
    field("offer end", account.OfferEnd);
    field("offer views", account.OfferViews);
}

// Takes a copy, because `Fields` needs a mutable record and its fields are moved out on the way.
// The order of the branches matters: a string and a map also have a `value_type`, so both must be
// caught before the list branch.
template <class T>
Json Stored(T value) {
    Json json = Json::Object();
    if constexpr (std::integral<T> || std::same_as<T, std::string>) {
        json = value;
    } else if constexpr (std::same_as<T, DateTime>) {
        json = ParseHelper::EncodeDateTime(value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& [key, item] : value) json.Set(key, Stored(item));
    } else if constexpr (requires { typename T::value_type; }) {
        json = Json::ArrayOf(value, Stored<typename T::value_type>);
    } else {
        Fields(value, [&](std::string_view key, auto& field) { json.Set(key, Stored(std::move(field))); });
    }
    return json;
}

// The type asked for picks the branch, in the same order as in `Stored`. Lists and maps start
// empty, so a stored list replaces the default one instead of adding to it.
template <class T>
T Restored(const Json& json) {
    T value{};
    if constexpr (std::same_as<T, bool>) {
        value = json.Bool();
    } else if constexpr (std::same_as<T, int>) {
        value = json.Int();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.Text();
    } else if constexpr (std::same_as<T, DateTime>) {
        value = ParseHelper::DecodeDateTime(json.Text(), kMinDateTime);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& [key, item] : json.Members()) value[key] = Restored<typename T::mapped_type>(item);
    } else if constexpr (requires { typename T::value_type; }) {
        for (const Json& item : json.Items()) value.push_back(Restored<typename T::value_type>(item));
    } else {
        Fields(value, [&]<class Field>(std::string_view key, Field& field) {
            // A key that is absent leaves the member's default, so a file written before a field
            // existed still loads.
            if (json.Has(key)) field = Restored<Field>(json[key]);
        });
    }
    return value;
}

}  // namespace

void Accounts::Load() {
    std::error_code ignored;
    // No file yet is an ordinary first start and leaves the list empty.
    if (!std::filesystem::exists(_file, ignored)) return;
    const Json state = Json::Parse(ReadWholeFile(_file).value_or(""));
    if (!state["accounts"].IsArray()) {
        const auto aside = DamagedCopyPath(_file);
        // Moving the damaged file away keeps the next save from writing over it. The error code
        // overload means that a failed rename does not throw.
        std::filesystem::rename(_file, aside, ignored);
        return log::Error("The accounts cannot be read; they are set aside as {}", aside.string());
    }

    _lastItemId = state["last item"].Int();
    _accounts = Restored<std::deque<Account>>(state["accounts"]);
    // Ids are dealt out again from 1 in file order, as `Find` expects. An account saved with 300
    // chips and 200 staked comes back with 500 and 0. This does not mark a change: if nothing else
    // is saved, the next start makes the same refund from the same file.
    for (int id = 0; Account & account : _accounts) {
        account.Id = ++id;
        // A shorter list from the file is filled up with zeros, so code that reads a place by its
        // index finds it.
        account.Places.resize(Account().Places.size());
        account.Ladder.Rung = std::clamp(account.Ladder.Rung, 0, kTopRung);
        // Games do not survive a restart, so their bets go back.
        account.Unstake(account.Staked);
    }
}

void Accounts::SaveIfChanged() {
    // The flag is cleared even when there is no file to write.
    if (!std::exchange(_changed, false) || _file.empty()) return;
    ReplaceFile(_file, Json::Object({{"last item", _lastItemId}}).Set("accounts", Stored(_accounts)).ToString());
}

}  // namespace tavik::devserver
