/*
 * Runs the shared layout pass on demand, and makes sure that a layout's own node has a box,
 * through which the pass finds the layout.
 */
#include "engine/layout/Layout.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/layout/LayoutBox.h"
#include "engine/layout/LayoutPass.h"

namespace tavik {

void Layout::Flush() {
    App().State<LayoutPass>().Run();
}

void Layout::OnAdded() {
    Owner().GetOrAdd<LayoutBox>();
}

}  // namespace tavik
