#include "engine/scene/Transition.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Holds.h"
#include "engine/scene/Sprite.h"

namespace engine {

Transition::Transition(float duration, Scene* incoming) : duration(duration), incoming(keep(incoming)) {}

void Transition::onEnter() {
    holdInput();
    add(outgoing.get(), 0);
    add(incoming.get(), 1)->setVisible(false);
    setUpdating(true);
}

// The new scene starts with input open, whatever its nodes held as they came in, and the old one's holds end with it.
void Transition::onExit() {
    holds().releaseWithin(*this);
    holds().releaseWithin(*incoming);
}

// While the incoming scene is hidden, the pictures that it will show go to the GPU a few a frame, as soon as the
// workers have decoded them, so that its first frame waits for none of them.
void Transition::update(float) {
    if (incoming->isVisible()) return setUpdating(false);
    sendPicturesAhead(*incoming);
}

void Transition::hideOutShowIn() {
    if (outgoing) outgoing->setVisible(false);
    incoming->setVisible(true);
}

void Transition::finish() {
    hideOutShowIn();
    incoming->setPosition({0, 0});
    incoming->setScale(1);
    incoming->setRotation(0);
    director().endTransition(*incoming);
}

void TransitionFade::onEnter() {
    Transition::onEnter();

    auto* curtain = add(create<Sprite>(std::make_shared<Texture>(Image(1, 1, Color::black))), 2);
    curtain->setAnchor({0, 0});
    curtain->setScale(size());
    curtain->setOpacity(0);
    curtain->run(
        sequence(fadeIn(duration / 2), &TransitionFade::hideOutShowIn, fadeOut(duration / 2), &TransitionFade::finish));
}

}  // namespace engine
