#pragma once

#include "store/chips/ChipsGain.h"

// Where the store meets the scenes.
namespace tavik {

class Button;

/// Adds the store, which is built when first opened, and all its popups to the main menu, and the flying chips above
/// them.
void BuildStore(Node& popups, const BalanceView& balance);
/// Has a button open the store, and wear a badge while there is a special offer.
void MakeStoreButton(Button& button);
/// Both lists of skins, sold for chips only, for the menu at the table. It grows in a column.
Node& BuildSkinsPanel(Node& parent);

}  // namespace tavik
