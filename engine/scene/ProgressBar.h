#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A bar grows out of its midpoint, along the axes whose change rate is 1.
struct Fill {
    Vec2 midpoint, changeRate;

    static const Fill fromLeft, fromBottom;
};

inline constexpr Fill Fill::fromLeft{{0, 0}, {1, 0}}, Fill::fromBottom{{0, 0}, {0, 1}};

// A picture of which only a part shows. It starts at 0 percent.
class ProgressBar : public Sprite {
public:
    explicit ProgressBar(std::string_view file, const Fill& fill = Fill::fromLeft) : Sprite(file), fill(fill) {}

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = glm::clamp(percent, 0.f, 100.f); }

private:
    void draw(Batch& batch, const Transform& toView) override {
        const Vec2 hidden = fill.changeRate * (1 - percent_ / 100), from = fill.midpoint * hidden;
        drawPart(batch, toView, {from.x, from.y, 1 - hidden.x, 1 - hidden.y});
    }

    Fill fill;
    float percent_ = 0;
};

}  // namespace engine
