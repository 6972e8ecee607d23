/*
 * Builds the authorization scene by passing its root to BuildSignInScreen.
 */
#include "accounts/signin/AuthorizationLogic.h"
#include "app/scenes/Scenes.h"

namespace tavik {

void BuildAuthorizationScene(Node& root) {
    BuildSignInScreen(root);
}

}  // namespace tavik
