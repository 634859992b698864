#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Service.h"

#include <string>
#include <vector>

namespace engine {

class Node;

// What a hold shuts: the gate that all input passes; its owner's own, which nothing consults but the owner's
// handlers, as a screen that keeps its touches from starting something new while something else is under way; or its
// owner's ears, for a layer that hears no touch while it has such a hold, not even the rest of one that is down.
enum class Gate { shared, own, ears };

// Who holds input, and why. Each hold is known by its owner, a reason and the gate it shuts, so that one node may
// hold for several; it ends when its owner releases it, when its time is up, or when its owner is removed. Input is
// delivered exactly when no hold of the shared gate is left, and a node's own gate is open exactly when none of its
// own holds is.
class Holds : public Service<Holds> {
public:
    // A hold may be made to end with another of the owner's on the same gate, `endsWith`, as well as by its own end:
    // it ends when that one is released. Asking again for a hold that is already there changes nothing, except that
    // one which ends with no other is made to end with the one given.
    void hold(const Node& owner, std::string_view reason, Gate gate = Gate::shared, std::string_view endsWith = {});
    // Nothing happens if the owner has no such hold: nobody ends another's. The owner's holds that were made to end
    // with it end too, whether or not it stood.
    void release(const Node& owner, std::string_view reason, Gate gate = Gate::shared);
    void releaseAll(const Node& owner);
    // Every hold of the shared gate by the node and the nodes inside it.
    void releaseWithin(const Node& root);

    bool has(const Node& owner, std::string_view reason, Gate gate = Gate::shared) const;
    // Whether the shared gate is shut.
    bool any() const;
    // How many holds the owner has on that gate.
    int count(const Node& owner, Gate gate) const;

private:
    struct Hold {
        Handle<const Node> owner;
        std::string reason;
        Gate gate;
        std::string endsWith;
    };

    std::vector<Hold> all;
};

inline Holds& holds() { return Holds::instance(); }

}  // namespace engine
