/*
 * Keeps the current table host in the application's state and finds it for the views.
 */
#include "table/TableHost.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

struct OpenTable {
    // A plain pointer, so Find returns it only while `owner` still refers to a living object;
    // otherwise it gives null.
    TableHost* host = nullptr;
    Ref<Object> owner;
};

}  // namespace

TableHost& TableHost::Current() {
    TableHost* host = Find();
    if (!host) log::Fatal("a view of the table was used without a TableHost");
    return *host;
}

TableHost* TableHost::Find() {
    const OpenTable& table = App().State<OpenTable>();
    return table.owner ? table.host : nullptr;
}

Anchor TableHost::SideOf(int placeCode) {
    return GetPlayer(WrapSeat(placeCode)).Anchor;
}

void TableHost::BecomeTableHost(Object& self) {
    App().State<OpenTable>() = {this, self};
}

}  // namespace tavik
