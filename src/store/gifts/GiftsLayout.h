#pragma once

namespace tavik {

class Node;
class UserVirtualGiftRowCellView;
class UserVirtualGiftsView;
class VirtualGiftRowCellView;

/// The gift picker and the popup of a received gift. They open over a profile, so they are built after it.
void BuildGiftPopups(Node& canvas);

/// A heading and the grid, in a column that takes the room left over.
UserVirtualGiftsView& BuildReceivedGifts(Node& parent, int columns = 5);

// Cells have no size of their own.
UserVirtualGiftRowCellView& BuildReceivedGiftCell(Node& parent);
VirtualGiftRowCellView& BuildPricedGiftCell(Node& parent);

}  // namespace tavik
