#pragma once

#include "core/ui/Theme.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Shape.h"
#include "engine/layout/GridLayout.h"
#include "engine/layout/StackLayout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/VirtualList.h"

namespace tavik::ui {

Node& Row(Node& parent, StackOptions options = {});
Node& Column(Node& parent, StackOptions options = {});
Node& Grid(Node& parent, GridOptions options);

/// Gives any node a rounded background.
Shape& Background(Node& node, Color color = theme::kRaised, float radius = theme::kRadius);
/// A column on a card that casts a shadow and swallows the pointer.
Node& Panel(Node& parent, StackOptions options = {.Padding = theme::kPadding});
/// A row on a raised plate: an entry of a list.
Node& ListRow(Node& parent, StackOptions options = {.Padding = {theme::kGap, theme::kSmallGap}});

/// Takes the room left over in a row or column.
Node& Spacer(Node& parent);
/// A hairline across a row or column.
Node& Divider(Node& parent);

/// Build into its `Content()`. It is as large as that, unless it is sized, grows, or has less room.
ScrollView& ScrollColumn(Node& parent, StackOptions options = {});
ScrollView& ScrollRow(Node& parent, StackOptions options = {});
ScrollView& ScrollGrid(Node& parent, GridOptions options);
/// A list or grid of reused cells. It grows, and says `empty` under an icon when it is loaded with nothing.
VirtualList& List(Node& parent, ListOptions options = {}, Words empty = "Common/Empty",
                  std::string_view icon = "inbox");

}  // namespace tavik::ui
