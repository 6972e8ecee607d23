#pragma once

namespace tavik {

class Node;
struct MainMenu;

/// Adds the custom rooms to the main menu: the tab's cards, the list, the form, the waiting screen and their popups,
/// which are built when first shown.
void BuildRooms(Node& scene, const MainMenu& menu);

}  // namespace tavik
