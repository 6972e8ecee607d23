#pragma once

namespace tavik {

class Node;
class SpecialOfferCell;

/// Fills the store's third tab, and wires `cell` to it.
void BuildSpecialOfferTab(Node& tab, SpecialOfferCell& cell);
void BuildStarterPackPopup(Node& parent);

}  // namespace tavik
