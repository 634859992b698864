/*
 * Queues touches, keys and tilts as they come, and hands them to the listening layers of the
 * running scene in `deliver`. Touches are cut into runs of one phase. Each run updates the tracked
 * fingers, tells the followers that a finger gained when it went down, and then the watchers. Keys
 * and tilts come after all touches. A handler may change what is listening or delivered, so both
 * are asked again along the way.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace engine {

// The topmost first.
static std::vector<Layer*> listeners(Sense sense) {
    std::vector<Node*> nodes;
    if (Scene* scene = director().runningScene()) scene->collect(nodes);

    std::vector<Layer*> layers;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        if (auto* layer = dynamic_cast<Layer*>(*node); layer && layer->listensTo(sense)) layers.push_back(layer);
    return layers;
}

// The handle of a freed layer gives null, so it matches no living layer.
static bool includes(const std::vector<Handle<Layer>>& layers, const Layer* layer) {
    return std::ranges::find(layers, layer, &Handle<Layer>::get) != layers.end();
}

Touch Input::Finger::seenBy(const Layer& layer) const {
    return {id, layer.fromScreen(at), layer.fromScreen(previous), at};
}

void Input::press(int finger, Vec2 at) { touches.push_back({Phase::began, finger, at}); }
// A release brings no place; the finger keeps its last one, and the layers are told that.
void Input::release(int finger) { touches.push_back({Phase::ended, finger, {}}); }
void Input::releaseKey(Key key) { keys.push_back(key); }
void Input::tilt(glm::vec3 acceleration) { tilts.push_back(acceleration); }

// A finger moves at most once a frame, so that rubbing takes as long with a fast mouse as with a thumb.
void Input::move(int finger, Vec2 at) {
    // Searches past other fingers' events, so two moves of one finger become one even with another
    // finger's move between them. A move after a press stays separate.
    const auto latest =
        std::find_if(touches.rbegin(), touches.rend(), [&](const Event& event) { return event.finger == finger; });
    if (latest != touches.rend() && latest->phase == Phase::moved) latest->at = at;
    else touches.push_back({Phase::moved, finger, at});
}

void Input::deliver() {
    // The queue is emptied first, so whatever a handler adds waits for the next call and does not
    // disturb this loop.
    const auto events = std::exchange(touches, {});
    for (auto first = events.begin(); first != events.end();) {
        // Began 1, began 2, moved 1 makes two runs, and the watchers hear of both presses in one
        // call. A run holds at least its first event.
        const auto last =
            std::find_if(first, events.end(), [&](const Event& event) { return event.phase != first->phase; });
        deliverTouches({first, last});
        first = last;
    }
    for (Key key : std::exchange(keys, {})) tellAll(Sense::keys, [key](Layer& layer) { layer.onKeyReleased(key); });
    for (auto force : std::exchange(tilts, {}))
        tellAll(Sense::tilt, [force](Layer& layer) { layer.onAcceleration(force); });
}

bool Input::isDelivering() const { return isGateOpen() && !director().inTransition() && !director().isPaused(); }

Input::Finger* Input::find(int id) {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

bool Input::isFollowing(const Layer* layer) const {
    return std::ranges::any_of(fingers, [&](const Finger& finger) { return includes(finger.followers, layer); });
}

// The events share a phase. Fingers are tracked even while nothing is delivered, so none is ever stuck down.
void Input::deliverTouches(std::span<const Event> events) {
    const Phase phase = events.front().phase;
    // Asked before any handler runs: the watchers still hear of this run if a follower's handler
    // stops delivery, while the remaining followers do not.
    const bool delivering = isDelivering();
    // Resting fingers are included, so that they show no movement when they are listed beside a
    // moving one.
    for (Finger& finger : fingers) finger.previous = finger.at;

    std::vector<int> changed;
    for (const Event& event : events) {
        if (!apply(event)) continue;

        changed.push_back(event.finger);
        if (!isDelivering()) continue;
        // `apply` returned true, so the finger is tracked and `find` is not null.
        if (phase == Phase::began) offer(*find(event.finger));
        else tellFollowers(*find(event.finger), phase);
    }
    if (delivering) tellWatchers(changed, phase);
    // Only now, since the followers and watchers above still need the finger to hear of its end.
    if (phase == Phase::ended)
        std::erase_if(fingers, [&](const Finger& finger) { return std::ranges::count(changed, finger.id); });
}

// False for an event that changes nothing.
bool Input::apply(const Event& event) {
    Finger* finger = find(event.finger);
    if (event.phase == Phase::began && !finger) fingers.push_back({event.finger, event.at, event.at});
    if (event.phase == Phase::moved && finger) return std::exchange(finger->at, event.at) != event.at;
    // `finger` still tells how things stood before the press was added. A second press of a finger
    // that is down changes nothing, nor does a move or release of one that is not.
    return (event.phase == Phase::began) == (finger == nullptr);
}

void Input::offer(Finger& finger) {
    // Listed before any handler runs, so a layer that begins to listen during this press does not
    // watch the finger.
    const auto watchers = listeners(Sense::fingers);
    for (Layer* layer : listeners(Sense::touch)) {
        if (!layer->listensTo(Sense::touch)) continue;  // one above it has just removed it

        const bool swallowed = layer->swallows(finger.seenBy(*layer));
        // A layer follows one finger at a time. A second finger does not begin on it, but the
        // layer can still swallow that finger and keep it from those below.
        if (!isFollowing(layer)) {
            finger.followers.emplace_back(layer);
            layer->onTouchesBegan(finger.seenBy(*layer));
        }
        if (swallowed) return;
    }
    // Reached only by a finger that nobody swallowed; the others have no watchers for as long as
    // they are down.
    finger.watchers.assign(watchers.begin(), watchers.end());
}

void Input::tellFollowers(const Finger& finger, Phase phase) {
    // Each handle is read as its turn comes, so a layer freed by an earlier handler turns up null.
    for (Layer* layer : finger.followers) {
        if (!layer || !layer->listensTo(Sense::touch)) continue;

        if (phase == Phase::moved) layer->onTouchesMoved(finger.seenBy(*layer));
        else layer->onTouchesEnded(finger.seenBy(*layer));
    }
}

void Input::tellWatchers(const std::vector<int>& changed, Phase phase) {
    for (Layer* layer : listeners(Sense::fingers)) {
        std::vector<Touch> all, news;
        for (const Finger& finger : fingers) {
            if (!includes(finger.watchers, layer)) continue;
            all.push_back(finger.seenBy(*layer));
            if (std::ranges::count(changed, finger.id)) news.push_back(all.back());
        }
        // A layer is left alone when none of the fingers it watches changed.
        if (news.empty() || !layer->listensTo(Sense::fingers)) continue;

        if (phase == Phase::began) layer->onFingersBegan(news);
        else if (phase == Phase::moved) layer->onFingersMoved(all);
        else layer->onFingersEnded(news);
    }
}

void Input::tellAll(Sense sense, const std::function<void(Layer&)>& tell) const {
    // Asked once for each key or tilt: a key that pauses the game still reaches the other layers,
    // but the next key reaches none.
    if (!isDelivering()) return;

    for (Layer* layer : listeners(sense))
        if (layer->listensTo(sense)) tell(*layer);
}

}  // namespace engine
