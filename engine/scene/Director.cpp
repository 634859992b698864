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
#include <chrono>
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

void Director::replaceSceneWhenReady(Scene* scene) {
    if (!scene || inTransition() || stack.empty()) return replaceScene(scene);
    if (!textures().decodeAhead || picturesSent(*scene)) return replaceScene(scene);
    waiting = keep(scene);
    waitedFor = 0;
    askedThisFrame = true;
}

// Should a picture never come, the scene shows without it, as it would have at once.
constexpr double longestWait = 0.5;
// Of each frame, for sending a scene's pictures to the GPU.
constexpr std::chrono::milliseconds uploadsAFrame{4};

// What a scene that does not show yet would draw first.
static Batch firstDrawOf(const Scene& scene) {
    Batch batch(director().winSize());
    for (Node* child : scene.children()) child->visit(batch, scene.toParent());
    return batch;
}

bool picturesSent(const Scene& scene) {
    const Batch batch = firstDrawOf(scene);
    return std::ranges::none_of(batch.calls,
                                [](const Batch::Call& call) { return call.paint.texture->awaitsPixels(); });
}

// As far as the workers have decoded them, and for a few milliseconds at most.
static bool sendPicturesOf(const Batch& batch) {
    const auto start = std::chrono::steady_clock::now();
    bool sent = true;
    for (const Batch::Call& call : batch.calls) {
        Texture& texture = *call.paint.texture;
        if (!texture.awaitsPixels()) continue;
        if (std::chrono::steady_clock::now() - start > uploadsAFrame || !texture.uploadIfReady()) sent = false;
    }
    return sent;
}

bool sendPicturesAhead(const Scene& scene) { return sendPicturesOf(firstDrawOf(scene)); }

bool sendPicturesToDrawAhead(Node& node) {
    Batch batch(director().winSize());
    node.visit(batch, Transform(1));
    return sendPicturesOf(batch);
}

void Director::replaceOnceReady(double seconds) {
    waitedFor += seconds;
    if (!sendPicturesAhead(*waiting) && waitedFor < longestWait) return;
    ask(Change::replace, *std::exchange(waiting, nullptr));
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
    return waiting || dynamic_cast<Transition*>(running.get()) ||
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
    // The frame that asked for it has had its work; the next ones send the pictures.
    if (waiting && !std::exchange(askedThisFrame, false)) replaceOnceReady(seconds);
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
    textures().uploadKept();
    // However many settings the frame changed, the file is written once, and not on this thread.
    store().flushSoon();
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
