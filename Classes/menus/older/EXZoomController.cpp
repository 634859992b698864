/*
 * Turns finger positions into the place and scale of another node. The finger callbacks pick a
 * drag or a pinch by the number of fingers and restart the gesture when that number changes. A
 * drag moves the node through updatePosition, and a pinch sets the scale and then centres. Both
 * end in boundPos, which limits the position for the scale of that moment, so the scale has to be
 * set first. A drag also records timed samples, from which its end works out flingTarget without
 * moving the node.
 */
#include "menus/older/EXZoomController.h"

namespace {

constexpr float dragDamping = 0.4f, flingFactor = 400, tapZoomTime = 0.2f;
constexpr float pinchScaleRate = 0.002f, pinchGain = 0.9f, pinchDeadZone = 3;

// Keeps pulling a point towards the middle while it scales.
class EXZoomControllerScale : public ScaleTo {
public:
    EXZoomControllerScale(float seconds, float scale, EXZoomController* controller, Vec2 point)
        : ScaleTo(seconds, Vec2(scale)), controller(controller), point(point) {}

private:
    void update(float t) override {
        ScaleTo::update(t);
        // Runs after the scale is set, since the way to the middle depends on it. Each step closes
        // 0.4 of what is left, and the last one all of it, so the point ends in the middle unless
        // the bounds stop it.
        if (controller) controller->centerOnPoint(point, t < 1 ? dragDamping : 1);
    }

    Handle<EXZoomController> controller;
    Vec2 point;
};

// A zero vector has no direction, and normalizing it would divide by zero.
Vec2 unit(Vec2 vector) { return vector == Vec2{} ? vector : glm::normalize(vector); }

}  // namespace

// Both rectangles are copies taken now. If the node's size changes later, the owner has to set the
// bounds again.
EXZoomController::EXZoomController(Node* node) : boundingRect(node->bounds()), windowRect(bounds()), node(node) {
    listen(Sense::fingers);
}

float EXZoomController::getOptimalZoomOutLimit() const {
    // Empty bounds count as ratio 1 instead of dividing by zero. The larger ratio wins, so that
    // both axes are covered: 800x1000 over 800x2000 gives max(1, 0.5) = 1.
    const auto ratio = [](float window, float bounds) { return bounds == 0 ? 1 : window / bounds; };
    return std::max(ratio(windowRect.width, boundingRect.width), ratio(windowRect.height, boundingRect.height));
}

Vec2 EXZoomController::boundPos(Vec2 position) const {
    const float scale = node->scale().x;
    // Scaling works about the anchor, which moves the node's origin by this much. For a width of
    // 800, anchor 0.5 and scale 1.5 it is -200; with bounds and window both 0 to 800, x may then
    // run from -200 to 200.
    const Vec2 shift = node->size() * node->anchor() * (1 - scale);
    const Vec2 high = boundingRect.origin() * scale + windowRect.origin() - shift;
    const Vec2 low =
        windowRect.origin() + windowRect.size() - (boundingRect.origin() + boundingRect.size()) * scale - shift;

    for (int axis : {0, 1})
        position[axis] = position[axis] > high[axis] ? high[axis] : std::max(position[axis], low[axis]);
    return position;
}

void EXZoomController::centerOnPoint(Vec2 point, float damping) {
    const Vec2 toMiddle = wayToCentre(point), way = toMiddle * damping;
    trace("_winTr {:f},{:f}", windowRect.right(), windowRect.top());
    trace("_winBl {:f},{:f}", windowRect.x, windowRect.y);
    trace("mid {:f},{:f}", point.x + toMiddle.x, point.y + toMiddle.y);
    trace("diff {:f},{:f}", way.x, way.y);
    updatePosition(node->position() + way);
    trace("_node->getPosition() {:f},{:f}", node->x(), node->y());
}

void EXZoomController::centerOnPoint(Vec2 point, float duration, float rate) {
    // The target is limited once, for the scale at the start. A zoom running alongside would not
    // be taken into account.
    node->run(easeOut(moveTo(duration, boundPos(node->position() + wayToCentre(point))), rate));
}

void EXZoomController::zoomOnPoint(Vec2 point, float duration, float scale) {
    node->run(EXZoomControllerScale(duration, scale, this, point));
}

void EXZoomController::handleDoubleTapAt(Vec2 point) {
    // The middle of the range decides: with 1 and 1.5, a scale below 1.25 zooms in, and otherwise
    // out.
    if (node->scale().x < (minZoom + maxZoom) / 2) zoomInOnPoint(point, tapZoomTime);
    else zoomOutOnPoint(point, tapZoomTime);
}

void EXZoomController::onFingersBegan(std::span<const Touch> touches) {
    if (touches.size() == 1) beginScroll(touches[0]);
    else beginZoom(touches[0].onScreen, touches[1].onScreen);
}

// Fingers seldom land or leave in the same frame, so it is often a move that begins a gesture.
void EXZoomController::onFingersMoved(std::span<const Touch> touches) {
    if (Check_Touch != 1) return;

    if (gesture != (touches.size() == 1 ? Gesture::drag : Gesture::pinch)) onFingersBegan(touches);
    else if (gesture == Gesture::drag) moveScroll(touches[0]);
    else moveZoom(touches[0].onScreen, touches[1].onScreen);
}

void EXZoomController::onFingersEnded(std::span<const Touch> touches) {
    if (gesture == Gesture::drag) endScroll(touches[0]);
    if (gesture == Gesture::pinch && touches.size() > 1) endZoom(touches[0].onScreen, touches[1].onScreen);
    // With no gesture set, a finger that is still down begins a new one at its next move, with a
    // fresh grab point.
    gesture = Gesture::none;
    setUpdating(false);
}

void EXZoomController::beginScroll(const Touch& touch) {
    gesture = Gesture::drag;
    grabbed = node->fromScreen(touch.onScreen);
    dragTime = 0;
    historyCount = 0;
    flingTarget.reset();
    // update advances dragTime only while this is on, and the samples are stamped with it.
    setUpdating(true);
}

// Each move closes only a part of the gap, so the node trails the finger softly.
void EXZoomController::moveScroll(const Touch& touch) {
    recordScrollPoint(touch);
    // The gap is measured in the node's own space, and the scale turns it into the parent's units.
    updatePosition(node->position() + (node->fromScreen(touch.onScreen) - grabbed) * dragDamping * node->scale().x);
}

void EXZoomController::endScroll(const Touch& touch) {
    recordScrollPoint(touch);
    if (historyCount < 4) return;

    // With steps of 10 units in 1/60 s the average is about 0.17, which makes a fling of about 67
    // at scale 1.
    const Vec2 fling = getHistoricSpeed() * flingFactor * node->scale().x;
    if (glm::length(fling) > 5) flingTarget = boundPos(node->position() + fling);
}

// From the newest sample back to a pause or a turn. Steps are weighted by their time, not divided by it.
Vec2 EXZoomController::getHistoricSpeed() const {
    // historyCount keeps growing, and the remainder finds the slot. After 15 samples the newest is
    // in slot 2 and the oldest kept, of age 11, in slot 3.
    const auto sample = [this](size_t age) { return history[(historyCount - 1 - age) % history.size()]; };
    Vec2 sum;
    size_t age = 1;
    for (; age < std::min(historyCount, history.size()); ++age) {
        const auto newer = sample(age - 1), older = sample(age);
        const float elapsed = newer.stampTime - older.stampTime;
        const bool hasTurned = age >= 4 && glm::distance(unit(newer.stampPoint), unit(older.stampPoint)) / 2 > 0.1f;
        if (elapsed > 0.25f || hasTurned) break;
        sum += (newer.stampPoint - older.stampPoint) * elapsed;
    }
    // The loop stops at the first age it did not add, so one less is the number of steps in the
    // sum.
    const size_t count = age - 1;
    const Vec2 speed = count > 0 ? sum / float(count) : sum;
    trace("tPt {:f},{:f}", sum.x, sum.y);
    trace("count {}", count);
    trace("speed {:f},{:f}", speed.x, speed.y);
    return speed;
}

void EXZoomController::beginZoom(Vec2 a, Vec2 b) {
    gesture = Gesture::pinch;
    grabbed = node->fromScreen((a + b) / 2.f);
    pinchStartDistance = glm::distance(a, b);
    pinchStartScale = node->scale().x;
    historyCount = 0;
    setUpdating(false);
}

void EXZoomController::moveZoom(Vec2 a, Vec2 b) {
    const float spread = glm::distance(a, b) - pinchStartDistance;
    if (std::abs(spread) < pinchDeadZone) return;

    // Measured from the start of the pinch, so errors don't add up: 100 units of spread add 0.18.
    // A scale that an animated zoom left outside the range is brought back into it here.
    node->setScale(glm::clamp(pinchStartScale + spread * pinchScaleRate * pinchGain, minZoom, maxZoom));
    // Even a share of 0 is worth the call, because it limits the position again for the new scale.
    centerOnPoint(grabbed, pinchCentring ? dragDamping : 0);
}
