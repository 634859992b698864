#pragma once

#include "engine/scene/Node.h"

// What the driver sees of the running scene.
namespace drive {

// In drawing order.
std::vector<engine::Node*> allNodes();

std::string classOf(const engine::Node& node);
std::string_view pictureOf(const engine::Node& node);
bool isShown(const engine::Node& node);

// The topmost first.
std::vector<engine::Node*> nodesShowing(std::string_view picture);

// The class of the screen that runs, or of the transition.
std::string sceneName();

// Every node of a class in the running scene.
template <class T> std::vector<T*> nodesOf() {
    std::vector<T*> found;
    for (engine::Node* node : allNodes())
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    return found;
}

}  // namespace drive
