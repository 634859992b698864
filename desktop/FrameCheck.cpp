/*
 * Reads the window back twice, as the frame left it and again after the whole frame is drawn over
 * it, and reports where the two images differ.
 */
#include "desktop/FrameCheck.h"

#include "engine/core/Log.h"
#include "engine/render/Gpu.h"

namespace desktop {

using namespace engine;

// A failing run would otherwise fill the disk.
constexpr int picturesKept = 10;

void FrameCheck::compare(const Batch& batch, const Rect& viewport) {
    ++frame;
    // Read before the whole frame covers the same pixels; afterwards there would be nothing left
    // to compare.
    Image shown = gpu().readWindow(viewport);
    gpu().drawWholeToWindow(batch, viewport);
    Image expected = gpu().readWindow(viewport);

    int differing = 0;
    glm::ivec2 low, high, first;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            if (shown.at(x, y) == expected.at(x, y)) continue;
            // The first difference sets all three. With differences at (5, 2) and then (3, 4), low
            // ends as (3, 2), high as (5, 4), and first stays (5, 2).
            if (!differing++) low = high = first = {x, y};
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    if (!differing) return;

    const auto hex = [](Color c) { return format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a); };
    logProblem("frame {} drawn in parts differs from the whole frame at {} pixels, from ({}, {}) to ({}, {}); the "
               "first, at ({}, {}), is {} and should be {}",
               frame, differing, low.x, low.y, high.x, high.y, first.x, first.y, hex(shown.at(first.x, first.y)),
               hex(expected.at(first.x, first.y)));
    // Later differing frames are still logged, but no longer saved.
    if (kept++ < picturesKept) keep(std::move(shown), std::move(expected));
}

// Both as the window shows them, the top row first.
void FrameCheck::keep(Image shown, Image expected) const {
    for (auto [picture, name] : {std::pair{&shown, "parts"}, {&expected, "whole"}}) {
        picture->flipVertically();
        const std::string path = format("{}/frame-{}-{}.png", folder, frame, name);
        if (!picture->save(path)) logProblem("{} could not be written", path);
    }
}

}  // namespace desktop
