/*
 * Joins the world to whatever drives it: it decides who may open a socket, finds real players by
 * sign-up order and moves time forward.
 */
#include "devserver/DevServer.h"

#include "base/Log.h"
#include "platform/Resources.h"

namespace tavik::devserver {

std::string DevServer::PackagedGuestSecret() {
    return Json::Parse(Resources::Read("Tavik Legacy/Settings.json").value_or(""))["GuestSecret"].Text();
}

std::unique_ptr<Connection> DevServer::Connect(const Request& upgrade, Connection::Sender send) {
    const Form query(upgrade);
    Account* player = _world.Players.FindByToken(query.Text("access_token"));
    if (upgrade.Path() != kSocketPath || !player || player->Id != query.Int("user_id") || player->Banned)
        return nullptr;
    return std::make_unique<Connection>(_world, *player, std::move(send));
}

Account& DevServer::Person(int index) {
    for (Account& account : _world.Players.All()) {
        // The index drops only on real accounts. With 1, the first real account brings it to 0 and
        // the second is returned.
        if (!account.MadeUp && index-- == 0) return account;
    }
    log::Fatal("that player has not signed up");
}

// Timed calls run first, so the sweep and the save come after whatever those calls changed.
void DevServer::Advance(double seconds) {
    _world.Time.Advance(seconds);
    _world.Rooms.Sweep();
    _world.Players.SaveIfChanged();
}

}  // namespace tavik::devserver
