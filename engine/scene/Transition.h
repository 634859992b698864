#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A scene that shows the change from one scene to another. Both run inside it, and it holds input.
class Transition : public Scene {
public:
    Transition(float duration, Scene* incoming);

protected:
    // A subclass starts its show here, after calling this, and ends it with `finish`.
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    void hideOutShowIn();
    void finish();

    const float duration;

private:
    friend class Director;

    std::shared_ptr<Scene> incoming, outgoing;
};

// Fades to black and back.
class TransitionFade : public Transition {
public:
    using Transition::Transition;

private:
    void onEnter() override;
};

}  // namespace engine
