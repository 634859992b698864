#pragma once

#include "painting/CanvasPage.h"

// A mask of where painting is allowed, read from a picture over the whole screen and kept in a frame. Nothing asks for
// it yet.
class CanvasStencil {
public:
    static constexpr int StencilTag = 3333;

    explicit CanvasStencil(Node& layer) : layer(layer) {}

    void read(const std::string& file, float scale);
    void setPoint(Vec2 point, Rect rect);
    bool isDrawInside(int x, int y);
    // Painting is allowed where the stencil picture is wholly clear, once a point has fallen in the frame.
    bool allows(int x, int y) const;

    bool enabled = false;

private:
    Node& layer;
    // All PlaneRows of the screen; empty, which is clear, until read.
    std::vector<Color> plane;
    std::shared_ptr<MutableTexture> texture;
    RenderTexture* renderTexture = nullptr;
    Vec2 point;
    Rect frame;
    int offsetX = 0, offsetY = 0;
    bool active = false;
};
