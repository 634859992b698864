#pragma once

#include "engine/scene/Node.h"

#include <algorithm>

// What a screen keeps in its nodes' own opacity, by name: a button, a tool or a spot says by it whether it answers a
// touch, has been used, or rests. The numbers are those that the screens set and test, and must stay so.
namespace opacity {
constexpr uint8_t lit = 255;         // whole, and it answers a touch
constexpr uint8_t used = 254;        // looks as whole as lit, but its work is done
constexpr uint8_t nearly = 246;      // the least at which a tool button still counts as lit while it fades
constexpr uint8_t dimmedTray = 155;  // the manicure's tray: a tool not due or done, an arrow with no page
constexpr uint8_t dimmed = 150;      // shown, resting
constexpr uint8_t gone = 0;          // not seen; a touch passes through
}  // namespace opacity

inline bool isLit(const engine::Node& node) { return node.opacity() == opacity::lit; }
inline bool isUsed(const engine::Node& node) { return node.opacity() == opacity::used; }
// Lit or used: no one can tell them apart on the screen.
inline bool looksWhole(const engine::Node& node) { return node.opacity() >= opacity::used; }
inline bool isNearlyLit(const engine::Node& node) { return node.opacity() >= opacity::nearly; }
inline bool isDimmed(const engine::Node& node) { return node.opacity() == opacity::dimmed; }
inline bool isGone(const engine::Node& node) { return node.opacity() == opacity::gone; }
// Every spot, hair or patch of a task has been taken away.
template <class Nodes> bool allGone(const Nodes& nodes) {
    return std::ranges::all_of(nodes, [](const engine::Node* node) { return isGone(*node); });
}

// A node at scale 0 is hidden, and its box is empty, so that no touch can find it. A node that still runs an action
// is busy (`Node::isBusy`): a timer, or a lock.
namespace scale {
constexpr float hidden = 0;
}  // namespace scale

inline bool isShrunk(const engine::Node& node) { return node.scale().x == scale::hidden; }
