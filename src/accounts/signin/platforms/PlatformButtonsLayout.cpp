/*
 * Builds the sign-in and link buttons from one table of networks, and the dialog that takes the
 * place of a network's own login. Both public builders look up the platform's row, draw its button
 * and let the row's Wire put the matching handler on the button's node. ShowSandboxLogin reads the
 * same table for its title and emblem, then answers its caller with an identity or with nothing.
 */
#include "accounts/signin/platforms/BridgeButtons.h"
#include "accounts/signin/platforms/HandleFacebook.h"
#include "accounts/signin/platforms/PhoneAccounts.h"
#include "accounts/signin/platforms/PlatformButtons.h"
#include "accounts/signin/platforms/SandboxNetworks.h"
#include "base/Algorithms.h"
#include "base/StringExtended.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/ui/Kit.h"
#include "platform/storage/SecureStore.h"

namespace tavik {
namespace {

/// Over every input cover.
constexpr int kLoginOrder = 900;

// Instantiated once per row, which gives handlers of different types one plain function signature
// that the table can hold. Append and SignIn meet in one conditional expression, so their member
// pointers must convert to a common type.
template <class Handler, auto SignIn>
void Wire(Button& button, Node& block, bool links) {
    auto& handler = button.Owner().Add<Handler>();
    handler.Block = block;
    button.OnClick(handler, links ? &Handler::Append : SignIn);
}

struct Network {
    AuthType Platform;
    const char* Name;
    const char* Icon;
    Color Tint;
    void (*Wire)(Button&, Node&, bool);
};

constexpr Network kNetworks[] = {
    {AuthType::gpg, "Google Play", "sports_esports", Color::Hex(0x5FD68B), Wire<HandleGPG, &HandleGPG::Auth>},
    {AuthType::apple, "Apple", "phone_iphone", theme::kText, Wire<HandleApple, &HandleApple::LogIn>},
    {AuthType::fb, "Facebook", "thumb_up", Color::Hex(0x7DB1FF), Wire<HandleFacebook, &HandleFacebook::LogIn>},
    {AuthType::vk, "VK", "forum", Color::Hex(0x62C4FF), Wire<HandleVKontakte, &HandleVKontakte::Auth>},
    {AuthType::ok, "OK", "emoji_people", Color::Hex(0xFFA552), Wire<HanfleOdnoklassniki, &HanfleOdnoklassniki::Auth>},
};

// Each entry of kOfferedPlatforms needs a row in kNetworks, since a platform without one ends in
// the fatal log instead of a button.
const Network& NetworkOf(AuthType platform) {
    const Network* network = FindBy(kNetworks, &Network::Platform, platform);
    if (!network) log::Fatal(fmt::format("the platform {} has no button", NameOf(platform)));
    return *network;
}

Button& BuildButton(Node& parent, AuthType platform, Node& block, bool links) {
    const Network& network = NetworkOf(platform);
    Button& button =
        ui::Named(std::string(NameOf(platform)), ui::QuietButton(parent, Literal(network.Name), network.Icon));
    button.Icon->SetColor(network.Tint);
    network.Wire(button, block, links);
    return button;
}

/// The same for each data folder, so that a player finds the account again.
std::string SandboxIdentity(AuthType platform) {
    // One entry serves all platforms. The platform's name is mixed in only at the end, so a stored
    // "abc" gives "sandbox-fb-abc" for Facebook.
    constexpr std::string_view kEntry = "sandbox identity";
    SecureStore& secrets = App().Get<SecureStore>();
    std::optional<std::string> identity = secrets.Get(kEntry);
    if (!identity) {
        // Should the store refuse it, this sign-in still has a name; the next one may not find it.
        identity = StringExtended::RandomString(16);
        secrets.Set(kEntry, *identity);
    }
    return fmt::format("sandbox-{}-{}", NameOf(platform), *identity);
}

}  // namespace

Button& BuildSignInButton(Node& parent, AuthType platform, Node& block) {
    return BuildButton(parent, platform, block, false);
}

Button& BuildLinkButton(Node& parent, AuthType platform, Node& block) {
    return BuildButton(parent, platform, block, true);
}

void ShowSandboxLogin(AuthType platform, SandboxAnswer answer) {
    const Network& network = NetworkOf(platform);
    Node& canvas = App().Root().AddChild("NetworkLogin").Add<Canvas>(kLoginOrder).Owner();
    const ui::DialogView dialog = ui::DialogFrame(canvas, "Dialog", Literal(network.Name));
    dialog.Backdrop.SetActive(true);
    dialog.Content.SetActive(true);
    ui::Emblem(dialog.Body, network.Icon, 96, network.Tint);

    const auto offer = [&](Button& button, bool accepts) {
        button.OnClick(canvas, [&canvas, answer, platform, accepts] {
            // The identity is made only on acceptance, so a cancel leaves the store untouched. The
            // answer goes out before the canvas is destroyed, because this click handler is itself
            // bound to the canvas.
            answer(accepts ? std::optional(SandboxIdentity(platform)) : std::nullopt);
            canvas.Destroy();
        });
    };
    if (Managers::Settings().BackendEnviroment == BackendEnv::dev) {
        ui::Badge(ui::Row(dialog.Body, {.Along = Align::Center}), "SignIn/Sandbox");
        ui::Paragraph(dialog.Body, {"SignIn/SandboxText", network.Name});
        offer(ui::QuietButton(dialog.Actions, "Common/Cancel"), false);
        offer(ui::GoldButton(dialog.Actions, "Common/Continue"), true);
    } else {
        // Only a refusal is offered here, so the caller still gets its answer but never an
        // identity.
        ui::Paragraph(dialog.Body, {"SignIn/Unavailable", network.Name});
        offer(ui::GoldButton(dialog.Actions, "Common/Ok"), false);
    }
}

}  // namespace tavik
