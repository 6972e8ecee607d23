/*
 * Creates accounts and signs players in as guests, by e-mail or through an outside platform. Each
 * way comes down to an identity, a platform name with a text, by which Players finds the account.
 * New accounts are made in NewAccount and answered by Created, existing ones pass the ban test in
 * SignIn, and both get their token from SessionOf. The entrances check the client's version first;
 * linking a platform needs a token instead.
 */
#include "base/StringExtended.h"
#include "devserver/routes/Routes.h"

namespace tavik::devserver {
namespace {

// Serves both as the platform name of guest identities and as the request field that carries the
// guest's id.
constexpr std::string_view kGuest = "ios_sub";
constexpr std::string_view kEmail = "email";
constexpr int kGuestIdLength = 24;

/// Every address of this domain has an account of the earlier client, waiting to be carried over.
constexpr std::string_view kLegacyDomain = "@example.com";
constexpr int kLegacyCoins = 1500;
constexpr int kLegacyChips = 250;
constexpr int kLegacyRung = 7;

/// No network can be asked here, so what the sandbox sends in one of these fields is the player's identity.
struct Platform {
    std::string_view Name;
    std::string_view Field;
    std::string_view WebField;

    // The web field wins when the request has it: a "vk" call with "viewer_id" is known by that,
    // and one without it by "access_token".
    std::string IdentityIn(const Form& fields) const { return fields.Text(fields.Has(WebField) ? WebField : Field); }
};

// Platforms may share a field, as "gpg" and "apple" do. Identities are stored under the platform's
// name, so the same text from both means two different identities.
constexpr Platform kPlatforms[] = {
    {"gpg", "id_token"},
    {"apple", "id_token"},
    {"fb", "fb_id"},
    {"gc", "gc_id"},
    {"vk", "access_token", "viewer_id"},
    {"ok", "access_token"},
};

std::optional<Response> CheckClient(const Call& call) {
    const auto major = ParseNumber<int>(Split(call.Http.Header("client-version"), '.').front());
    // Only the part before the first dot counts, so "3.12.0" is version 3. A part that is not a
    // number counts as 0 and is refused as soon as OldestClient is above 0.
    if (major.value_or(0) >= call.State.Options.OldestClient) return std::nullopt;
    return Response::Refusal("client too old", ErrorCode::ClientTooOld);
}

Wire SessionOf(const Call& call, Account& account) {
    const auto guestId = account.Identities.find(kGuest);
    return Wire::Object({
        {"user_id", account.Id},
        {"jwt", call.State.Players.IssueToken(account)},
        {"ios_sub", guestId == account.Identities.end() ? "" : guestId->second},
        {"avatar_thumb", account.Avatar},
        {"username", account.Name},
        {"league", account.Ladder.League()},
        {"division", account.Ladder.Division()},
        {"rating", account.Ladder.Rating},
        {"delete_status", account.Deleted ? 1 : 0},
    });
}

// Callers pass null for any failed search, so a wrong password and an unknown address get the same
// answer.
Response SignIn(const Call& call, Account* account) {
    if (!account) return Response::Unauthorized("no such account");
    if (account->Banned) return Response::Unauthorized("banned", ErrorCode::Banned);
    return Response::Data(SessionOf(call, *account));
}

/// A name or a picture that would be refused is left out, so that signing up never fails over them.
Account& NewAccount(const Call& call, std::string_view platform, std::string identity) {
    Account& account = call.State.Players.Add(std::string(Trim(call.Fields.Text("username"))), call.State.Now());
    // CheckName returns a value when it refuses, so this is the branch for a bad or missing name.
    // The account has to be added first, because the substitute name uses its id: account 17
    // becomes "Player17".
    if (CheckName(call)) account.Name = fmt::format("Player{}", account.Id);
    if (!CheckPicture(call)) TakePicture(call, account);
    if (call.Fields.Has("country")) account.Country = call.Fields.Text("country");
    account.Identities[std::string(platform)] = std::move(identity);
    return account;
}

Response Created(const Call& call, Account& account) {
    return Response::Data(SessionOf(call, account), status::kCreated);
}

bool IsSigned(const Call& call, std::string_view field) {
    const std::string expiry = call.Fields.Text("expired_at");
    const auto now = std::chrono::floor<std::chrono::seconds>(call.State.Now()).time_since_epoch().count();
    // The parts are joined with nothing between them, and the client must build the same text. For
    // an expiry of 100 and a "random_string" of "ab" it is "expired_at=100random_string=ab"
    // followed by the secret.
    const std::string text =
        fmt::format("expired_at={}{}={}{}", expiry, field, call.Fields.Text(field), call.State.Options.GuestSecret);
    // The expiry must lie after the current whole second; one that equals it, or is not a number,
    // is refused.
    return ParseNumber<std::int64_t>(expiry).value_or(0) > now && call.Fields.Text("sig") == Digest(text);
}

Response SignUpGuest(const Call& call) {
    if (!IsSigned(call, "random_string")) return Response::Unauthorized("bad signature");
    // The guest's id is made here and does not come from the signed "random_string". The client
    // learns it from "ios_sub" in the session and needs it to sign in again.
    return Created(call, NewAccount(call, kGuest, StringExtended::RandomString(kGuestIdLength)));
}

Response SignInGuest(const Call& call) {
    if (!IsSigned(call, kGuest)) return Response::Unauthorized("bad signature");
    return SignIn(call, call.State.Players.FindByIdentity(kGuest, call.Fields.Text(kGuest)));
}

std::string EmailOf(const Call& call) {
    return ToLower(Trim(call.Fields.Text("email")));
}

std::string PasswordOf(const Call& call) {
    // The address is part of the digest, so equal passwords of two players give different digests.
    // It also ties the password to the address: if the address of an account changed, the stored
    // digest would no longer match. EmailOf trims and lowers it, so its spelling in capitals makes
    // no difference.
    return Digest(EmailOf(call) + '\n' + call.Fields.Text("password"));
}

bool IsNewEmail(const Call& call) {
    return Contains(EmailOf(call), "@") && !IsBlank(call.Fields.Text("password")) &&
           !call.State.Players.FindByIdentity(kEmail, EmailOf(call));
}

Account& NewEmailAccount(const Call& call) {
    Account& account = NewAccount(call, kEmail, EmailOf(call));
    account.Password = PasswordOf(call);
    return account;
}

Response SignUpEmail(const Call& call) {
    return IsNewEmail(call) ? Created(call, NewEmailAccount(call)) : Response::Refusal("the address cannot be used");
}

Response SignInEmail(const Call& call) {
    Account* account = call.State.Players.FindByIdentity(kEmail, EmailOf(call));
    return SignIn(call, account && account->Password == PasswordOf(call) ? account : nullptr);
}

Response CarryOver(const Call& call) {
    const std::string email = EmailOf(call);
    // Only the first call for an address carries anything over. Later the address is no longer new
    // and the call is an ordinary sign-in, so the chips are not given twice. The bare domain is
    // kept out because it would leave an empty name.
    if (!email.ends_with(kLegacyDomain) || email == kLegacyDomain || !IsNewEmail(call)) return SignInEmail(call);

    Account& account = NewEmailAccount(call);
    account.Name = email.substr(0, email.find('@'));
    // Coins of the earlier client become chips one for one: 1500 + 250 = 1750. The session still
    // names the two amounts separately.
    account.Chips = kLegacyCoins + kLegacyChips;
    account.Ladder.Rung = kLegacyRung;
    // The floor of the rung is added to the rating a new account starts with, so that rung and
    // rating agree. This must happen before SessionOf, which copies the league, division and
    // rating.
    account.Ladder.Rating += FloorOf(kLegacyRung);
    const Wire session = SessionOf(call, account).Set("legacy_coins", kLegacyCoins).Set("legacy_chips", kLegacyChips);
    return Response::Data(session, status::kCreated);
}

Response EnterThrough(const Platform& platform, const Call& call, bool mayCreate) {
    const std::string identity = platform.IdentityIn(call.Fields);
    Account* account = call.State.Players.FindByIdentity(platform.Name, identity);
    // A sign-up with a known identity simply signs in, and a sign-in never creates. An empty
    // identity creates nothing either, or all players who sent none would share one account.
    if (account || !mayCreate || identity.empty()) return SignIn(call, account);
    return Created(call, NewAccount(call, platform.Name, identity));
}

Response Link(const Platform& platform, const Call& call, Account& me) {
    const std::string identity = platform.IdentityIn(call.Fields);
    const Account* holder = call.State.Players.FindByIdentity(platform.Name, identity);
    // An identity belongs to one account at most. Linking one's own again is allowed, and linking
    // another of the same platform replaces the earlier one.
    if (identity.empty() || (holder && holder != &me)) return Response::Refusal("that account cannot be linked");
    me.Identities[std::string(platform.Name)] = identity;
    return Response::Done();
}

}  // namespace

void AddSignInRoutes(Routes& routes) {
    // Puts the version check in front of a handler, so an outdated client is refused before any
    // account is looked up or created.
    const auto entrance = [&](const std::string& name, Routes::Handler enter) {
        routes.Open("POST /api/users/" + name, [enter = std::move(enter)](const Call& call) {
            const auto refusal = CheckClient(call);
            return refusal ? *refusal : enter(call);
        });
    };
    entrance("sign_up_ios_sub", SignUpGuest);
    entrance("sign_in_ios_sub", SignInGuest);
    entrance("sign_up_email", SignUpEmail);
    entrance("sign_in_email", SignInEmail);
    entrance("auth_email_legacy", CarryOver);
    for (const Platform& platform : kPlatforms) {
        const std::string name(platform.Name);
        // Capturing by reference is sound because kPlatforms has static storage and outlives the
        // routes.
        entrance("sign_up_" + name, [&platform](const Call& call) { return EnterThrough(platform, call, true); });
        entrance("sign_in_" + name, [&platform](const Call& call) { return EnterThrough(platform, call, false); });
        routes.SignedIn("POST /api/users/append_" + name, std::bind_front(Link, platform));
    }
    // SignedIn has already tested the token and the ban by the time this runs, so only the
    // client's version is left to check.
    routes.SignedIn("POST /api/users/verify_token",
                    [](const Call& call, Account&) { return CheckClient(call).value_or(Response::Done()); });
}

}  // namespace tavik::devserver
