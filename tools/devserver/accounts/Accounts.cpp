/*
 * Holds the accounts in a deque, where a new one goes at the end and references to the others stay
 * valid. An account's id is its position plus one, which makes the lookup by id a plain index;
 * lookups by token or identity walk the whole list. Ranking and rank counting share one
 * comparison, so the two agree on order.
 */
#include "devserver/accounts/Accounts.h"

#include "base/Algorithms.h"
#include "base/Crypto.h"
#include "base/StringExtended.h"

namespace tavik::devserver {
namespace {

constexpr int kTokenLength = 40;
constexpr int kTokensKept = 8;

bool IsRanked(const Account& account) {
    return !account.Deleted && !account.Banned;
}

// The ids are swapped between the two sides, so on equal rung and rating the lower id, the older
// account, stands above.
bool StandsAbove(const Account& a, const Account& b) {
    return std::tuple(a.Ladder.Rung, a.Ladder.Rating, b.Id) > std::tuple(b.Ladder.Rung, b.Ladder.Rating, a.Id);
}

}  // namespace

std::string Digest(std::string_view text) {
    return StringExtended::Base64Encode(Sha256(text));
}

Accounts::Accounts(std::filesystem::path file) : _file(std::move(file)) {
    if (!_file.empty()) Load();
}

Account& Accounts::Add(std::string name, DateTime now) {
    constexpr std::chrono::days kOfferLength(5);
    return _accounts.emplace_back(Account{
        .Id = CountOf(_accounts) + 1,
        .Name = std::move(name),
        .RefillFrom = now,
        .OfferEnd = now + kOfferLength,
    });
}

Account* Accounts::Find(int id) {
    return id >= 1 && id <= CountOf(_accounts) ? &_accounts[id - 1] : nullptr;
}

Account* Accounts::FindByToken(std::string_view token) {
    const std::string digest = Digest(token);
    return FindIf(_accounts, [&](const Account& account) { return Includes(account.Tokens, digest); });
}

Account* Accounts::FindByIdentity(std::string_view platform, std::string_view identity) {
    return FindIf(_accounts, [&](const Account& account) {
        const auto found = account.Identities.find(platform);
        return found != account.Identities.end() && found->second == identity;
    });
}

std::vector<Account*> Accounts::Ranked() {
    std::vector<Account*> ranked;
    for (Account& account : _accounts) {
        if (IsRanked(account)) ranked.push_back(&account);
    }
    std::ranges::sort(ranked, [](const Account* a, const Account* b) { return StandsAbove(*a, *b); });
    return ranked;
}

// The account never stands above itself, so the best one gets 0. The rung test comes first because
// nobody on a lower rung can stand above.
int Accounts::RankOf(const Account& account, bool withinRung) const {
    return static_cast<int>(std::ranges::count_if(_accounts, [&](const Account& other) {
        return other.Ladder.Rung >= account.Ladder.Rung && (!withinRung || other.Ladder.Rung == account.Ladder.Rung) &&
               IsRanked(other) && StandsAbove(other, account);
    }));
}

// Only the digest is kept, so the returned text is the one chance to hand the token over. With
// eight kept, a ninth pushes out the oldest.
std::string Accounts::IssueToken(Account& account) {
    std::string token = StringExtended::RandomString(kTokenLength);
    if (CountOf(account.Tokens) >= kTokensKept) account.Tokens.erase(account.Tokens.begin());
    account.Tokens.push_back(Digest(token));
    return token;
}

}  // namespace tavik::devserver
