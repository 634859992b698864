/*
 * Keeps a list of holds, each told apart by owner, reason and gate, and answers whether some still
 * stand. A hold may name another reason that ends it, so one release can set off more. Owners that
 * have been freed read as null, and their entries stay listed until the next hold sweeps them out.
 */
#include "engine/scene/Holds.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

static bool isWithin(const Node* node, const Node& root) {
    for (; node; node = node->parent())
        if (node == &root) return true;
    return false;
}

// Keeps references to the owner and the reason's text, so use it at once and do not store it.
static auto isHold(const Node& owner, std::string_view reason, Gate gate) {
    return [&owner, reason, gate](const auto& hold) {
        return hold.owner == &owner && hold.reason == reason && hold.gate == gate;
    };
}

void Holds::hold(const Node& owner, std::string_view reason, Gate gate, std::string_view endsWith) {
    std::erase_if(all, [](const Hold& hold) { return !hold.owner; });
    // Holding twice adds no second entry, so one release is enough. A repeat can only fill in an
    // endsWith that was empty.
    const auto standing = std::ranges::find_if(all, isHold(owner, reason, gate));
    if (standing == all.end()) all.push_back({&owner, std::string(reason), gate, std::string(endsWith)});
    else if (standing->endsWith.empty()) standing->endsWith = endsWith;
}

void Holds::release(const Node& owner, std::string_view reason, Gate gate) {
    std::erase_if(all, isHold(owner, reason, gate));
    // The reasons are copied because each nested release erases from the list. If b ends with a
    // and c with b, releasing a releases all three. A ring ends too, since a hold is erased before
    // its followers are sought.
    std::vector<std::string> followers;
    for (const Hold& hold : all)
        if (hold.owner == &owner && hold.gate == gate && !hold.endsWith.empty() && hold.endsWith == reason)
            followers.push_back(hold.reason);
    for (const std::string& follower : followers) release(owner, follower, gate);
}

void Holds::releaseAll(const Node& owner) {
    std::erase_if(all, [&](const Hold& hold) { return hold.owner == &owner; });
}

// Holds on other gates stay, and so do those whose owner is already freed, as null lies within no
// root.
void Holds::releaseWithin(const Node& root) {
    std::erase_if(all, [&](const Hold& hold) { return hold.gate == Gate::shared && isWithin(hold.owner, root); });
}

bool Holds::has(const Node& owner, std::string_view reason, Gate gate) const {
    return std::ranges::any_of(all, isHold(owner, reason, gate));
}

// A hold whose owner has been freed without being removed, as a scene is, has ended too.
bool Holds::any() const {
    return std::ranges::any_of(all, [](const Hold& hold) { return hold.gate == Gate::shared && hold.owner.get(); });
}

int Holds::count(const Node& owner, Gate gate) const {
    return int(std::ranges::count_if(all, [&](const Hold& hold) { return hold.owner == &owner && hold.gate == gate; }));
}

}  // namespace engine
