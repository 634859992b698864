#pragma once

#include "shell/Basics.h"

// An unseen layer whose touches pan and zoom another node, always keeping the window covered if it can.
// Points are in that node's own space.
class EXZoomController : public Layer {
public:
    explicit EXZoomController(Node* node);
    static EXZoomController* controllerWithNode(Node* node) { return create<EXZoomController>(node); }

    // The part of the node that may be seen, and where on the screen.
    Rect boundingRect, windowRect;
    void setBoundingRect(Rect rect) { boundingRect = rect; }
    Rect getBoundingRect() const { return boundingRect; }
    void setWindowRect(Rect rect) { windowRect = rect; }
    Rect getWindowRect() const { return windowRect; }
    // The range of a pinch. An animated zoom may leave it.
    float minZoom = 1, maxZoom = 1.5f;
    bool pinchCentring = true;

    // The smallest scale at which the bounds still cover the window.
    float getOptimalZoomOutLimit() const;
    Vec2 boundPos(Vec2 position) const;
    void updatePosition(Vec2 position) { node->setPosition(boundPos(position)); }

    // Moves it by that share of the way.
    void centerOnPoint(Vec2 point, float damping = 1);
    void centerOnPoint(Vec2 point, float duration, float rate);

    void zoomOnPoint(Vec2 point, float duration, float scale);
    void zoomInOnPoint(Vec2 point, float duration) { zoomOnPoint(point, duration, maxZoom); }
    void zoomOutOnPoint(Vec2 point, float duration) { zoomOnPoint(point, duration, minZoom); }
    void handleDoubleTapAt(Vec2 point);

    Vec2 getHistoricSpeed() const;
    // Its touches come through its own listener, which is always on.
    void enableWithTouchPriority(int /*priority*/, bool /*swallow*/) {}
    void disable() {}
    // Where the last drag would have flung it. It is for the owner to go there or not.
    std::optional<Vec2> flingTarget;

private:
    enum class Gesture { none, drag, pinch };

    struct PanZoomTimePointStamp {
        float stampTime;
        Vec2 stampPoint;
    };

    void onFingersBegan(std::span<const Touch> touches) override;
    void onFingersMoved(std::span<const Touch> touches) override;
    void onFingersEnded(std::span<const Touch> touches) override;
    void update(float seconds) override { dragTime += seconds; }

    void beginScroll(const Touch& touch);
    void moveScroll(const Touch& touch);
    void endScroll(const Touch& touch);
    void recordScrollPoint(const Touch& touch) {
        history[historyCount++ % history.size()] = {dragTime, touch.onScreen};
    }

    void beginZoom(Vec2 a, Vec2 b);
    void moveZoom(Vec2 a, Vec2 b);
    // A pinch leaves the node where it is.
    void endZoom(Vec2 /*a*/, Vec2 /*b*/) {}

    Vec2 wayToCentre(Vec2 point) const { return node->fromScreen(windowRect.centre()) - point; }

    Node* node;
    Gesture gesture = Gesture::none;
    Vec2 grabbed;  // where the drag began, or the middle of the pinch
    float pinchStartDistance = 0, pinchStartScale = 1, dragTime = 0;
    std::array<PanZoomTimePointStamp, 12> history{};
    size_t historyCount = 0;
};
