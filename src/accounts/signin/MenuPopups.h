#pragma once

namespace tavik {

class Node;

/// What the main menu needs of the sign-in: the session check, the welcome of a new guest, the account of a transferred
/// balance and the update notice.
void BuildAccountServices(Node& canvas);

}  // namespace tavik
