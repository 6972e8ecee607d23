/*
 * Fills the route table once, at construction, and sends each request to the handler stored under
 * its method and path. SignedIn wraps a player's handler in the token check, so the table holds a
 * single kind of handler.
 */
#include "devserver/routes/Routes.h"

namespace tavik::devserver {

Routes::Routes() {
    for (const auto add : {AddSignInRoutes, AddProfileRoutes, AddRankingRoutes, AddLobbyRoutes, AddGoodsRoutes,
                           AddChipsRoutes, AddContentRoutes}) {
        add(*this);
    }
}

void Routes::SignedIn(std::string route, PlayerHandler handler) {
    Open(std::move(route), [handler = std::move(handler)](const Call& call) {
        constexpr std::string_view kBearer = "Bearer ";
        const auto header = call.Http.Header("authorization");
        Account* me =
            header.starts_with(kBearer) ? call.State.Players.FindByToken(header.substr(kBearer.size())) : nullptr;
        if (!me) return Response::Unauthorized("invalid token");
        // The ban is tested on every request, so it also stops a player whose token is still good.
        if (me->Banned) return Response::Unauthorized("banned", ErrorCode::Banned);
        me->DropExpired(call.State.Now());
        return handler(call, *me);
    });
}

Response Routes::Answer(World& world, const Request& request) const {
    const auto found = _handlers.find(fmt::format("{} {}", request.Method, request.Path()));
    if (found == _handlers.end()) return Response::NotFound();

    // Any known POST route marks the players as changed, even if its handler then refuses. A GET
    // does not, so what a GET handler alters is not marked here.
    if (request.Method == "POST") world.Players.MarkChanged();
    // The Form is a temporary that lives only until the handler returns, so a handler must not
    // keep the Call or its references.
    return found->second({world, request, Form(request)});
}

}  // namespace tavik::devserver
