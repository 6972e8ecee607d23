#pragma once

#include "core/ui/Theme.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"

// Icons go by their Material names. A button with words is named after the last word of its term. All of them click.
namespace tavik::ui {

/// The one main action of a screen.
Button& GoldButton(Node& parent, Words words, std::string_view icon = {});
Button& QuietButton(Node& parent, Words words, std::string_view icon = {});
Button& DangerButton(Node& parent, Words words, std::string_view icon = {});
/// Gold words and no plate: a link.
Button& TextButton(Node& parent, Words words, std::string_view icon = {});
/// An icon and words from the left, with no plate: an entry of a menu.
Button& MenuItem(Node& parent, Words words, std::string_view icon = {});

/// A bare icon.
Button& IconButton(Node& parent, std::string name, std::string_view icon);
/// An icon on a dark disc, for the felt.
Button& RoundButton(Node& parent, std::string name, std::string_view icon, float size = 60);

/// Makes a button of any node, such as a card or a row, once its background is there.
Button& Pressable(Node& node, float radius = theme::kRadius);
/// Gives a button of another class the kit's pressed look and its sound.
void DressButton(Button& button, float radius = theme::kRadius);

}  // namespace tavik::ui
