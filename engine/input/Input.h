#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Holds.h"
#include "engine/scene/Layer.h"

namespace engine {

// Takes the host's input as it comes, and delivers it to the layers at the start of the next frame.
class Input : public Service<Input> {
public:
    // Places are in design points. A cancelled touch is a release.
    void press(int finger, Vec2 at);
    void move(int finger, Vec2 at);
    void release(int finger);
    void releaseKey(Key key);
    void tilt(glm::vec3 acceleration);

    void deliver();

    // One gate for all touches and keys, open exactly when nobody holds input (see Holds).
    bool isGateOpen() const { return !holds().any(); }

private:
    enum class Phase { began, moved, ended };

    struct Event {
        Phase phase;
        int finger;
        Vec2 at;
    };

    struct Finger {
        int id;
        Vec2 at, previous;
        // Settled when it comes down: who follows it one by one, and who hears it among all the fingers.
        std::vector<Handle<Layer>> followers = {}, watchers = {};

        Touch seenBy(const Layer& layer) const;
    };

    bool isDelivering() const;
    Finger* find(int id);
    bool isFollowing(const Layer* layer) const;

    void deliverTouches(std::span<const Event> events);
    bool apply(const Event& event);
    void offer(Finger& finger);
    void tellFollowers(const Finger& finger, Phase phase);
    void tellWatchers(const std::vector<int>& changed, Phase phase);
    void tellAll(Sense sense, const std::function<void(Layer&)>& tell) const;

    std::vector<Event> touches;
    std::vector<Key> keys;
    std::vector<glm::vec3> tilts;
    std::vector<Finger> fingers;  // in the order in which they came down
};

inline Input& input() { return Input::instance(); }

}  // namespace engine
