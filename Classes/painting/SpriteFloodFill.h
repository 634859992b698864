#pragma once

#include "painting/CanvasBrush.h"
#include "painting/CanvasFill.h"
#include "painting/CanvasPage.h"
#include "painting/CanvasStencil.h"
#include "painting/Praise.h"

// The colouring book's canvas: a page whose regions a tap floods with colour and on which a brush paints everywhere
// but on the lines, with a compliment for the first colour. Its space has y up from its lower left corner, and so do
// its pixel planes: row y of the texture is shown at height y.
class SpriteFloodFill : public Layer {
public:
    static Scene* scene() { return createScene<SpriteFloodFill>(); }

    // The background is the screen's own page sprite. Afterwards the canvas is clear.
    void createTexture(Sprite* background, const char* bgName, const char* shapeName);
    // A fresh design: whatever was painted is gone. The colour is not used.
    void Change_Picture(const char* bgName, const char* shapeName, Color) { page.load(bgName, shapeName); }
    void Change_Texture(const char*);
    // Back to the design as it was loaded.
    void clearTexture() {
        page.settle();
        page.restore();
    }
    void ChangeColorWithColor(Color from, Color to) {
        page.settle();
        page.recolour(from, to);
    }
    void change_color(Color colour) { brush.setColour(colour); }

    // The point is in the canvas's parent's space.
    void fillFromPoint(Vec2 point, Color colour);
    // Where the child can see the page: brush and fill keep to it, so that nothing hidden under the desk or the tray
    // comes out on the photo or the easel. The whole canvas until it is set.
    void setPaperArea(Rect area) { page.setPaperArea(area); }

    void setBrushSize(float size) { brush.setSize(size); }
    void setEnabledDrawing(bool on) { drawingEnabled = on; }
    bool isDrawingEnabled() const { return drawingEnabled; }

    void sound_vocal() { praise.say(); }
    void sound_mange() { praise.rearm(); }

    // The stencil, which nothing asks for yet.
    void ReadStencilData(const std::string& file, float scale, Vec2 point);
    void setStencilPoint(Vec2 point, Rect rect) { stencil.setPoint(point, rect); }
    bool isDrawInsideStencil(int x, int y) { return stencil.isDrawInside(x, y); }
    bool checkStencilCondition(int x, int y) const { return stencil.allows(x, y); }
    void isStencilEnabled(bool on) { stencil.enabled = on; }
    void TouchOff() { touchReady = false; }
    void TouchOn() {}
    void setTapDelay(float delay) { tapDelay = delay; }

    // What making the page and loading its drawing left to the frames that follow is done.
    bool isPageReady() const { return page.isSettled(); }

    // A pixel on the canvas.
    Color pixel(int x, int y) {
        page.settle();
        return page.pixel(x, y);
    }
    MutableTexture& texture() {
        page.settle();
        return page.texture();
    }
    Vec2 pictureSize() const { return page.size(); }

private:
    void init() override;
    void draw(Batch& batch, const Transform& toView) override;
    void update(float seconds) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool isBrushing() const { return canvasMode() == CanvasMode::brush && drawingEnabled && page.isMade(); }

    CanvasPage page{*this};
    CanvasFill fill{page};
    CanvasBrush brush{*this, page};
    CanvasStencil stencil{*this};
    FirstColourPraise praise;
    bool drawingEnabled = false, touchReady = false;
    float tapDelay = 0;
};
