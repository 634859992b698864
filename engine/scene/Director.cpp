#include "engine/scene/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/platform/Store.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Transition.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

namespace engine {

// After a longer stall the game falls behind the wall clock rather than jump.
constexpr double longestStep = 0.1;

void keepUntilFrameEnds(std::shared_ptr<Node> node) { director().loose.push_back(std::move(node)); }

Director::~Director() {
    stack.clear();
    running.reset();
    while (!loose.empty()) std::exchange(loose, {});
}

Vec2 Director::winSize() const { return designSize == Vec2{} ? host().frameSize() : designSize; }

void Director::replaceScene(Scene* scene) {
    if (stack.empty()) return runWithScene(scene);
    if (scene && !inTransition() && scene != stack.back().get()) ask(Change::replace, *scene);
}

void Director::pushScene(Scene* scene) {
    if (scene && !inTransition()) ask(Change::push, *scene);
}

void Director::popScene() {
    if (inTransition()) return;
    if (stack.size() < 2) return end();

    stack.pop_back();
    ask(Change::pop, *stack.back());
}

void Director::endTransition(Scene& incoming) { ask(Change::replace, incoming); }

void Director::ask(Change change, Scene& scene) {
    if (change == Change::push) stack.emplace_back();
    stack.back() = keep(&scene);
    if (onSceneChange) onSceneChange(change, running.get(), scene);
}

bool Director::inTransition() const {
    return dynamic_cast<Transition*>(running.get()) ||
           (!stack.empty() && dynamic_cast<Transition*>(stack.back().get()));
}

void Director::step(double seconds) {
    input().deliver();
    if (!paused) {
        seconds = std::min(seconds, longestStep);
        clock += seconds;
        timers().beginFrame();
        actionRunner().advance(seconds);
        updateNodes(float(seconds));
        timers().advance(seconds);
    }
    endFrame();
}

void Director::updateNodes(float seconds) {
    std::vector<Node*> nodes;
    if (running) running->collect(nodes);
    for (Node* node : nodes)
        if (node->isUpdating() && node->isRunning()) node->update(seconds);
}

void Director::endFrame() {
    const bool switching = !stack.empty() && stack.back() != running;
    if (switching) switchScene();
    std::exchange(loose, {});
    // However many settings the frame changed, the file is written once.
    store().flush();
    audio().endFrame();
    if (!switching || inTransition()) return;

    textures().purgeUnused();
    audio().purgeUnused();
#ifdef __GLIBC__
    // What the last scene freed in the middle of the heap stays resident until it is handed back.
    malloc_trim(0);
#endif
}

void Director::switchScene() {
    const auto outgoing = std::exchange(running, stack.back());
    running->detach();

    if (auto* transition = dynamic_cast<Transition*>(running.get())) transition->outgoing = outgoing;
    else if (outgoing) outgoing->setRunning(false);
    running->setRunning(true);
}

Batch Director::batchScene() const {
    Batch batch(winSize());
    if (running) running->visit(batch, Transform(1));
    return batch;
}

Image Director::snapshot() const {
    RenderTexture screen(winSize());
    screen.clear(Color::black);
    if (running) screen.capture(*running);
    return screen.image();
}

}  // namespace engine
