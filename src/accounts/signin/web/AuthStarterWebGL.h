#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

// How a web build, which runs inside a social network's page, signs in. No scene of the desktop game holds these.
namespace tavik {

/// The player as VK's first reply describes them.
struct FirstResponseVK {
    std::string Id;
    std::string FirstName;
    std::string LastName;
    std::string Photo;

    explicit FirstResponseVK(std::string_view reply);
};

/// Signs in with the page's network, signing up again and again until that works, and opens the main menu.
class AuthStarterWebGL : public Component {
public:
    void Subscribe();
    void UnSubscribe();
    void SignIn();
    void SignUp();
    void StartGame();

private:
    void OnInitFbComplete();
    void SignUpFB();
};

/// Signs in with the Facebook login that the page already has, if it has one.
class CheckAuthFB : public Component {
public:
    void Run();
};

// The other platforms have no login to pick up.
class CheckAuthGC : public Component {};
class CheckAuthIOSSub : public Component {};
class CheckAuthVK : public Component {};

}  // namespace tavik
