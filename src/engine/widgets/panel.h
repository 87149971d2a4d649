#pragma once
// A panel gathers the widgets below it (down to the next panel): they draw together, after the panels of
// lower depth, and a clipping panel cuts what they draw to its own rectangle.

#include "engine/widgets/widget.h"

namespace engine::widgets {

class Panel : public Widget {
public:
    // Set by the scene.
    bool clipping = false;
};

}  // namespace engine::widgets
