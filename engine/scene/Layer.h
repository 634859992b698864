#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A node as large as the screen that can listen to input. It scales about its anchor, the centre unless set,
// and its position stays its lower left corner.
class Layer : public Node {
public:
    Layer();

    // Each sense has its own switch, and starts off. Layers hear input whether or not they can be seen. While the layer
    // holds its ears (`Gate::ears`), it hears no touch, one by one or all at once, whatever its switches say.
    void listen(Sense sense, bool on = true) { senses[int(sense)] = on; }
    bool listensTo(Sense sense) const;

    // Sense::touch: one finger from down to up. Every listening layer hears it, the topmost first.
    virtual void onTouchesBegan(const Touch&) {}
    virtual void onTouchesMoved(const Touch&) {}
    virtual void onTouchesEnded(const Touch&) {}

    // Sense::fingers: all at once. A move carries every finger that is down, in the order in which they came.
    virtual void onFingersBegan(std::span<const Touch>) {}
    virtual void onFingersMoved(std::span<const Touch>) {}
    virtual void onFingersEnded(std::span<const Touch>) {}

    // Sense::keys
    virtual void onKeyReleased(Key) {}

    // Sense::tilt
    virtual void onAcceleration(glm::vec3) {}

    // Whether a touch that begins here is kept from everything below. Only menus do that.
    virtual bool swallows(const Touch&) const { return false; }

private:
    std::array<bool, 4> senses{};
};

// The root of a tree that the director runs.
class Scene : public Layer {};

// A new scene that holds one new T.
template <class T> Scene* createScene() {
    auto* scene = create<Scene>();
    scene->add(create<T>());
    return scene;
}

}  // namespace engine
