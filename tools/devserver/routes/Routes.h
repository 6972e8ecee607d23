#pragma once

#include <functional>
#include <map>
#include <string>

#include "devserver/World.h"
#include "devserver/wire/Exchange.h"

namespace tavik::devserver {

/// What a route is called with.
struct Call {
    World& State;
    const Request& Http;
    const Form& Fields;
};

/// The REST interface, by method and path ("GET /api/top").
class Routes {
public:
    using Handler = std::function<Response(const Call&)>;
    using PlayerHandler = std::function<Response(const Call&, Account& me)>;

    Routes();

    /// For anyone.
    void Open(std::string route, Handler handler) { _handlers[std::move(route)] = std::move(handler); }
    /// For the bearer of a good token; anyone else gets status 401.
    void SignedIn(std::string route, PlayerHandler handler);

    Response Answer(World& world, const Request& request) const;

private:
    std::map<std::string, Handler> _handlers;
};

void AddSignInRoutes(Routes& routes);
void AddProfileRoutes(Routes& routes);
void AddRankingRoutes(Routes& routes);
void AddLobbyRoutes(Routes& routes);
void AddGoodsRoutes(Routes& routes);
void AddChipsRoutes(Routes& routes);
void AddContentRoutes(Routes& routes);

/// These give the refusal, or nothing when the call's "username" or picture is acceptable.
std::optional<Response> CheckName(const Call& call);
std::optional<Response> CheckPicture(const Call& call);
/// Takes the call's uploaded picture or its address, whichever it has.
void TakePicture(const Call& call, Account& account);

inline Response MaintenanceRefusal() {
    return Response::Refusal("maintenance", ErrorCode::Maintenance, status::kUnavailable);
}

}  // namespace tavik::devserver
