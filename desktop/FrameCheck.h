#pragma once

#include "engine/render/Batch.h"

namespace desktop {

// Draws every frame a second time, whole and from the same state, over what the window holds after drawing only what
// changed, and compares the two. The whole frame draws every quad, blended as its blend says, and leaves out none that
// the drawing in parts would find hidden or clear, so that a fault in that finding shows too. A difference is logged in
// one line, and both pictures are kept in the folder. The window goes on from the whole frame, so a frame that is wrong
// is seen as wrong in itself, not for those before it; and where the two are the same, the window holds just what it
// would have without the check.
class FrameCheck {
public:
    explicit FrameCheck(std::string folder) : folder(std::move(folder)) {}

    void compare(const engine::Batch& batch, const engine::Rect& viewport);

private:
    void keep(engine::Image shown, engine::Image expected) const;

    std::string folder;
    int frame = 0, kept = 0;
};

}  // namespace desktop
