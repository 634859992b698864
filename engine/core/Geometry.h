#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <span>

namespace engine {

// A point, an offset or a size, in design points. The origin is bottom left and y runs up.
using Vec2 = glm::vec2;
using Transform = glm::mat3;

// Lower left, lower right, upper right, upper left.
using Quad = std::array<Vec2, 4>;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect centredOn(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    static Rect around(std::span<const Vec2> points);

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    // Edges count as inside. An empty rectangle contains nothing and meets nothing.
    constexpr bool contains(Vec2 point) const {
        return !isEmpty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return !isEmpty() && !other.isEmpty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }

    Rect intersection(const Rect& other) const;
    Vec2 clamp(Vec2 point) const { return glm::clamp(point, origin(), origin() + size()); }
    bool operator==(const Rect&) const = default;
};

// Scales, then turns anticlockwise, then moves.
Transform placement(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

Vec2 transformed(const Transform& transform, Vec2 point);
Quad transformed(const Transform& transform, const Rect& rect);

// A transform that flattens everything cannot be undone: the answer is then a point far outside any box.
Vec2 untransformed(const Transform& transform, Vec2 point);

}  // namespace engine
