#pragma once

#include "shell/Basics.h"
#include "shell/physics/GB2ShapeCache.h"

// Box2D bodies from places and sizes in points. A body belongs to its world; its user data points at its node.

constexpr float pointsPerMetre = 32;

void AddGB2ShapeFile(std::string_view file);

b2Body* AddBodyUsingShapes(b2World& world, Node* node, std::string_view shape, Vec2 position, bool dynamic);

// With a new sprite of its size, which stays at the origin until the caller moves it with the body.
b2Body* AddBox(b2World& world, Node* parent, std::string_view picture, Vec2 position);

b2Body* AddWall(b2World& world, Vec2 halfSize, Vec2 position);
