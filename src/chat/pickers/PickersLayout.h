#pragma once

#include <string>

#include "chat/pickers/ChatItemScroller.h"

// The pieces that the table's chat panels and the store's gift popups are made of. Each is added to a column.
namespace tavik {

class ChatDestinations;
class ChatPhrasesList;
class DlcPackTabs;
class GiftForm;

/// Whoever builds the list under the strip sets its `TabContentGroup`.
DlcPackTabs& BuildPackTabs(Node& parent);

// These two take the room left over, under `tabs`.
ChatPhrasesList& BuildPhrasesList(Node& parent, DlcPackTabs& tabs);
VirtualList& BuildItemList(Node& parent, DlcPackTabs& tabs, float rowHeight);

ChatItemCell& BuildSmileCell(Node& parent);
ChatItemCell& BuildGiftCell(Node& parent);
/// The picture of a grid's cell: as large as fits over a line of text.
SpriteNormalizer& BuildCellPicture(Node& cell);
/// A chip and a number, at the bottom of a grid's cell.
Label& BuildCellPrice(Node& cell);

/// The caller sets its `SendButton`.
ChatDestinations& BuildDestinations(Node& parent);

/// The gift, its count and its two switches.
void BuildGiftForm(Node& parent, GiftForm& form);
/// A row with the price at its left end. Buttons are added after it.
Node& BuildGiftTotal(Node& parent, GiftForm& form);

}  // namespace tavik
