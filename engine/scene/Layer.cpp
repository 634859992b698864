/*
 * Sizes a layer to the window and decides whether a given kind of input reaches it.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Holds.h"

namespace engine {

Layer::Layer() {
    setSize(director().winSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

bool Layer::listensTo(Sense sense) const {
    const bool isTouch = sense == Sense::touch || sense == Sense::fingers;
    // Held ears stop both touch senses, while keys and tilt still get through.
    return senses[int(sense)] && isRunning() && !(isTouch && holds().count(*this, Gate::ears) > 0);
}

}  // namespace engine
