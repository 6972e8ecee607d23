#pragma once

// Everything that a layout file builds with. Each function of the kit adds a named node to `parent` and returns what
// the caller will want to wire. Files that only hold behaviour include the few engine headers they need instead.

#include "core/ui/Theme.h"
#include "core/ui/kit/Buttons.h"
#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Controls.h"
#include "core/ui/kit/Frames.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/kit/Placing.h"
#include "core/ui/kit/Texts.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
