#pragma once

#include "platform/graphics/Picture.h"

struct SDL_Window;

namespace tavik {

/// Puts the picture in the window at once, corner to corner, without its renderer, where the window is on an X11
/// display in true colour and is of the picture's size; says whether it could. The renderer's first frame then takes
/// its place.
bool PutPixelsInWindow(SDL_Window* window, const Picture& picture);

}  // namespace tavik
