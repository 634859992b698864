#include "engine/scene/Holds.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

static bool isWithin(const Node* node, const Node& root) {
    for (; node; node = node->parent())
        if (node == &root) return true;
    return false;
}

void Holds::hold(const Node& owner, std::string_view reason) {
    std::erase_if(all, [](const Hold& hold) { return !hold.owner; });
    if (!has(owner, reason)) all.push_back({&owner, std::string(reason)});
}

void Holds::release(const Node& owner, std::string_view reason) {
    std::erase_if(all, [&](const Hold& hold) { return hold.owner == &owner && hold.reason == reason; });
}

void Holds::releaseAll(const Node& owner) {
    std::erase_if(all, [&](const Hold& hold) { return hold.owner == &owner; });
}

void Holds::releaseWithin(const Node& root) {
    std::erase_if(all, [&](const Hold& hold) { return isWithin(hold.owner, root); });
}

bool Holds::has(const Node& owner, std::string_view reason) const {
    return std::ranges::any_of(all, [&](const Hold& hold) { return hold.owner == &owner && hold.reason == reason; });
}

// A hold whose owner has been freed without being removed, as a scene is, has ended too.
bool Holds::any() const {
    return std::ranges::any_of(all, [](const Hold& hold) { return hold.owner.get(); });
}

}  // namespace engine
