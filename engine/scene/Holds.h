#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Service.h"

#include <string>
#include <vector>

namespace engine {

class Node;

// Who holds input, and why. Each hold is known by its owner and a reason, so that one node may hold for several;
// it ends when its owner releases it, when its time is up, or when its owner is removed. Input is delivered exactly
// when no hold is left.
class Holds : public Service<Holds> {
public:
    // Asking again for a hold that is already there changes nothing.
    void hold(const Node& owner, std::string_view reason);
    // Nothing happens if the owner has no such hold: nobody ends another's.
    void release(const Node& owner, std::string_view reason);
    void releaseAll(const Node& owner);
    // Every hold of the node and of the nodes inside it.
    void releaseWithin(const Node& root);

    bool has(const Node& owner, std::string_view reason) const;
    bool any() const;

private:
    struct Hold {
        Handle<const Node> owner;
        std::string reason;
    };

    std::vector<Hold> all;
};

inline Holds& holds() { return Holds::instance(); }

}  // namespace engine
