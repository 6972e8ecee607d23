#pragma once

namespace tavik {

/// The side of the screen that a seat is on. The player's own is always at the bottom.
enum class Anchor { Bot, Left, Top, Right };

}  // namespace tavik
