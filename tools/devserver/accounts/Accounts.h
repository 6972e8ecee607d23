#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/accounts/Account.h"

namespace tavik::devserver {

/// Every account, and the file that they last in. An account is never removed or moved.
class Accounts {
public:
    /// Reads the file if there is one; a file that cannot be read is set aside. An empty path means no file.
    explicit Accounts(std::filesystem::path file);

    Account& Add(std::string name, DateTime now);
    std::deque<Account>& All() { return _accounts; }

    /// Each gives null when there is no such account.
    Account* Find(int id);
    Account* FindByToken(std::string_view token);
    Account* FindByIdentity(std::string_view platform, std::string_view identity);

    /// Best first: by rung, then by rating. Deleted and banned accounts are not ranked.
    std::vector<Account*> Ranked();
    /// How many stand above the account, on the whole ladder or on its own rung.
    int RankOf(const Account& account, bool withinRung) const;

    std::string IssueToken(Account& account);
    /// For boosters and gifts.
    int NewItemId() { return ++_lastItemId; }

    void MarkChanged() { _changed = true; }
    void SaveIfChanged();

private:
    void Load();

    std::filesystem::path _file;
    std::deque<Account> _accounts;
    int _lastItemId = 0;
    bool _changed = false;
};

/// How tokens and passwords are kept, and how guests sign.
std::string Digest(std::string_view text);

}  // namespace tavik::devserver
