/*
 * Answers questions about the running scene by walking its nodes: what class a node has, which
 * picture it carries and whether it can be seen. The search by picture filters the full list with
 * these answers. Nothing is kept between calls, so an answer holds only until the scene changes.
 */
#include "tools/drive/Sight.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"

#include <cxxabi.h>

#include <algorithm>

using namespace engine;

namespace drive {

std::vector<Node*> allNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = director().runningScene()) scene->collect(nodes);
    return nodes;
}

std::string classOf(const Node& node) {
    // The demangled name is allocated with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), free);
    const std::string_view qualified = name.get();
    // Without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

std::string_view pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->picture();
    if (const auto* figure = dynamic_cast<const Skeleton*>(&node)) return figure->data().name;
    return {};
}

bool isShown(const Node& node) {
    // One hidden ancestor hides the node, but only the node's own opacity is looked at.
    for (const Node* above = &node; above; above = above->parent())
        if (!above->isVisible()) return false;
    return node.opacity() > 0 && node.screenBox().intersects({0, 0, director().winSize().x, director().winSize().y});
}

std::vector<Node*> nodesShowing(std::string_view picture) {
    auto nodes = allNodes();
    std::erase_if(nodes, [&](const Node* node) { return pictureOf(*node) != picture || !isShown(*node); });
    std::ranges::reverse(nodes);
    return nodes;
}

std::string sceneName() {
    const Node* scene = director().runningScene();
    if (!scene) return "nothing";

    const auto layers = scene->children();
    // While a transition runs, the running scene is the transition itself; otherwise the first
    // child is the screen.
    return classOf(director().inTransition() || layers.empty() ? *scene : *layers.front());
}

}  // namespace drive
