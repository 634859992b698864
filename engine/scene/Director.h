#pragma once

#include "engine/core/Service.h"
#include "engine/render/Batch.h"
#include "engine/scene/Layer.h"

namespace engine {

// Runs the frames and changes the scenes.
class Director : public Service<Director> {
public:
    enum class Change { replace, push, pop };

    ~Director();

    // The design size, once one is set; until then the host's frame.
    Vec2 winSize() const;
    void setDesignSize(Vec2 size) { designSize = size; }

    double frameInterval = 1. / 60;

    // A change takes effect at the end of the frame. During a transition it is ignored.
    void runWithScene(Scene* scene) { pushScene(scene); }
    void replaceScene(Scene* scene);
    // The same, without a transition, once the pictures that the new scene shows first have been decoded and sent to
    // the GPU, a few a frame, so that its first frame waits for none of them; until then the old one runs on, as in a
    // transition. Without decoding ahead (see TextureCache), or when they are all there already, at once.
    void replaceSceneWhenReady(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();

    // Told of each change as it is asked for. The outgoing scene may be null.
    std::function<void(Change, Scene* outgoing, Scene& incoming)> onSceneChange;

    Scene* runningScene() const { return running.get(); }
    // True from the moment that one is asked for, and while a scene waits to be ready.
    bool inTransition() const;

    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    // Input, actions, updates, timers; then the frame ends.
    void step(double seconds);
    // Makes a change of scene that was asked for, and frees the nodes that nobody took.
    void endFrame();
    // Seconds played.
    double time() const { return clock; }

    Batch batchScene() const;
    Image snapshot() const;

private:
    friend class Transition;
    friend void keepUntilFrameEnds(std::shared_ptr<Node>);

    void ask(Change change, Scene& scene);
    void endTransition(Scene& incoming);
    void updateNodes(float seconds);
    void switchScene();
    void replaceOnceReady(double seconds);

    std::vector<std::shared_ptr<Scene>> stack;  // its top runs, or will at the end of the frame
    std::shared_ptr<Scene> running;
    std::shared_ptr<Scene> waiting;  // for replaceSceneWhenReady
    double waitedFor = 0;
    bool askedThisFrame = false;
    std::vector<std::shared_ptr<Node>> loose;
    Vec2 designSize;
    double clock = 0;
    bool paused = false, ended = false;
};

// Sends the pictures that a scene that does not show yet will show first to the GPU, as far as the workers have decoded
// them and for a few milliseconds at most. True once all of them are there.
bool sendPicturesAhead(const Scene& scene);
// The same for the pictures that a node would draw, on its own, as into a render texture.
bool sendPicturesToDrawAhead(Node& node);
// They are all there already.
bool picturesSent(const Scene& scene);

inline Director& director() { return Director::instance(); }

}  // namespace engine
