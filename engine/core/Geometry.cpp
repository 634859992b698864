/*
 * Builds and combines rectangles, and carries points and rectangles through 3x3 transforms and
 * back.
 */
#include "engine/core/Geometry.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

Rect Rect::around(std::span<const Vec2> points) {
    if (points.empty()) return {};

    Vec2 low = points[0], high = points[0];
    for (Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin(), other.origin()),
               high = glm::min(origin() + size(), other.origin() + other.size());
    // Rectangles that lie apart give a negative size, which `isEmpty` reports: 0 to 10 and 20 to
    // 30 give a width of -10.
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Transform placement(Vec2 position, float degrees, Vec2 scale) {
    const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
    // The matrix is given by columns: the x axis, the y axis, the position. At 90 degrees and
    // scale {2, 1}, {1, 0} lands on {0, 2} before the move.
    return {{cos * scale.x, sin * scale.x, 0}, {-sin * scale.y, cos * scale.y, 0}, {position, 1}};
}

// The third component of 1 is what lets the position column count.
Vec2 transformed(const Transform& transform, Vec2 point) { return transform * glm::vec3(point, 1); }

Quad transformed(const Transform& transform, const Rect& rect) {
    return {transformed(transform, rect.origin()), transformed(transform, Vec2{rect.right(), rect.y}),
            transformed(transform, Vec2{rect.right(), rect.top()}), transformed(transform, Vec2{rect.x, rect.top()})};
}

Vec2 untransformed(const Transform& transform, Vec2 point) {
    constexpr Vec2 nowhere{-1e7f, -1e7f};
    return std::abs(glm::determinant(transform)) < 1e-9f ? nowhere : transformed(glm::inverse(transform), point);
}

}  // namespace engine
