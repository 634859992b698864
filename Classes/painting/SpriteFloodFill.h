#pragma once

#include "engine/render/MutableTexture.h"
#include "engine/render/RenderTexture.h"
#include "shell/Basics.h"

#include <array>

// Red, green and blue each at most the limit: as dark as a line.
inline bool isDarkerThan(Color pixel, int limit) { return pixel.r <= limit && pixel.g <= limit && pixel.b <= limit; }
inline bool sameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// One span of a flood fill: a row from startX to endX, both included.
struct FillRange {
    int startX = 0, endX = 0, y = 0;
};

// The spans still to be looked at, last in first out. It holds at most one span a pixel, which no fill can pass: every
// push follows a span that has just marked at least one pixel, and a pixel is marked once a fill. It grows as a fill
// needs it, since even the largest region takes only a few spans a row.
struct FillRangeStack {
    std::vector<FillRange> storage;
    size_t limit = 0;

    void initStack(size_t count) { storage.clear(), limit = count; }
    void freeStack() { storage = {}, limit = 0; }
    bool checkStack() const { return storage.empty(); }
    void resetStack() { storage.clear(); }
    void pushRange(FillRange range) {
        if (check(storage.size() < limit, "the fill's stack is full")) storage.push_back(range);
    }
    FillRange popRange() {
        if (!check(!storage.empty(), "the fill's stack is empty")) return {};
        const FillRange range = storage.back();
        storage.pop_back();
        return range;
    }
};

// The colouring book's canvas: a line drawing, turned into pure black lines on white paper, whose regions a tap floods
// with colour and on which a brush paints everywhere but on the lines. Its space has y up from its lower left corner,
// and so do its pixel planes: row y of the texture is shown at height y.
class SpriteFloodFill : public Layer {
public:
    static constexpr int PlaneColumns = 770, PlaneRows = 1250, BrushCapacity = 200, StencilTag = 3333;

    static Scene* scene() { return createScene<SpriteFloodFill>(); }

    // The background is the screen's own page sprite. Afterwards the canvas is clear.
    void createTexture(Sprite* background, const char* bgName, const char* shapeName);
    // A fresh design: whatever was painted is gone. The colour is not used.
    void Change_Picture(const char* bgName, const char* shapeName, Color colour);
    void Change_Texture(const char* name);
    // Back to the design as it was loaded.
    void clearTexture();
    void ChangeColorWithColor(Color from, Color to);
    void change_color(Color colour) { brushColor = colour; }

    // The point is in the canvas's parent's space.
    void fillFromPoint(Vec2 point, Color colour);
    // Where the child can see the page: brush and fill keep to it, so that nothing hidden under the desk or the tray
    // comes out on the photo or the easel. The whole canvas until it is set.
    void setPaperArea(Rect area);

    void setBrushSize(float size);
    void setEnabledDrawing(bool on) { drawingEnabled = on; }
    bool isDrawingEnabled() const { return drawingEnabled; }

    void sound_vocal();
    void sound_mange() { vocalArmed = true; }

    // The stencil: a mask of where painting is allowed. Nothing asks for it yet.
    void ReadStencilData(const std::string& file, float scale, Vec2 point);
    void setStencilPoint(Vec2 point, Rect rect);
    bool isDrawInsideStencil(int x, int y);
    bool checkStencilCondition(int x, int y) const;
    void isStencilEnabled(bool on) { stencilEnabled = on; }
    void TouchOff() { touchReady = false; }
    void TouchOn() {}
    void setTapDelay(float delay) { tapDelay = delay; }

    // A pixel on the canvas.
    Color pixel(int x, int y) const { return currentPlane[index(x, y)]; }
    MutableTexture& texture() { return *canvasTexture; }
    Vec2 pictureSize() const { return {canvasWidth, canvasHeight}; }

private:
    void init() override;
    void update(float seconds) override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    static size_t index(int x, int y) { return size_t(y) * PlaneColumns + x; }
    // How much the shading darkens a pixel of the canvas.
    uint8_t shadeAt(int x, int y) const { return shadePlane.empty() ? 0 : shadePlane[index(x, y)].r; }
    bool isOnCanvas(int x, int y) const { return x >= 0 && y >= 0 && x < canvasWidth && y < canvasHeight; }
    bool isOnPaper(int x, int y) const {
        return x >= paper.left && y >= paper.bottom && x < paper.right && y < paper.top;
    }
    // Draws the node into a render texture of that size and gives the pixels, the top row first.
    Image render(Node& node, Vec2 size, RenderTexture*& target);
    void upload();
    Image copyOfPage();
    // Draws the drawing on the page and finds its lines.
    std::vector<bool> linesOf(const char* bgFile, const char* shapeFile);

    void setMultiColor();
    void Get_BrushData();
    // True if it changed a pixel. The tap stamp tests darkness on the texture, the stroke on the plane.
    bool stamp(bool fromTexture);
    void ChotliSFXManage() { paintSoundPlaying = false; }

    void floodFillTexture(Vec2 canvasPoint, Color colour);
    void prepareFill();
    void linearFillFromX(int x, int y, Color colour);
    bool checkPixel(Color pixel, Color target) const;
    void writeFill(int x, int y, Color colour);
    // Looks above and below a span; with a colour, fills what matches.
    void spreadFrom(FillRange range, std::optional<Color> colour);

    // Rows of PlaneColumns pixels, as many as the canvas has (the stencil has all PlaneRows), 3 MiB each for a page.
    // The shading and the stencil, which most pages never have, stay empty until read, and empty is clear.
    using Plane = std::vector<Color>;
    Plane currentPlane, loadedPlane, shadePlane, stencilPlane;
    std::vector<uint8_t> visitedMap;  // where this fill has been, from the first fill on

    int canvasWidth = 0, canvasHeight = 0;
    struct {
        int left = 0, bottom = 0, right = 0, top = 0;  // right and top are just outside
    } paper;
    Vec2 renderSize{768, 1024};
    std::shared_ptr<MutableTexture> canvasTexture;
    Sprite *canvasSprite = nullptr, *pageSprite = nullptr;
    Rect pictureRect;
    RenderTexture *pictureRenderTexture = nullptr, *brushRenderTexture = nullptr, *stencilRenderTexture = nullptr;
    std::string bgName, shapeName;

    Color brushColor, targetColor;
    std::array<Color, 1250> rainbowColors{};
    int rainbowIndex = 1;
    bool drawingEnabled = false, eraseMode = false, rainbowMode = false;

    FillRangeStack rangeStack;
    int spansPerFrame = 10;

    bool vocalArmed = false, paintSoundPlaying = false;
    SoundId vocalSoundId = 0, paintSoundId = 0;

    Sprite* brushSprite = nullptr;
    int brushLastColumn = -1;
    std::array<int, BrushCapacity> brushRowCount{}, brushFirstRow{};
    std::array<std::array<Color, BrushCapacity>, BrushCapacity> brushPixels{};
    Vec2 touchPoint, strokeFrom, strokeTo, stampOrigin;

    std::shared_ptr<MutableTexture> stencilTexture;
    Vec2 stencilPoint;
    Rect stencilRect;
    int stencilOffsetX = 0, stencilOffsetY = 0;
    bool stencilActive = false, stencilEnabled = false, touchReady = false;
    float tapDelay = 0;
};
