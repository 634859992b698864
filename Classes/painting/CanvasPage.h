#pragma once

#include "engine/render/MutableTexture.h"
#include "engine/render/RenderTexture.h"
#include "shell/Basics.h"

#include <deque>
#include <functional>

// Red, green and blue each at most the limit: as dark as a line.
inline bool isDarkerThan(Color pixel, int limit) { return pixel.r <= limit && pixel.g <= limit && pixel.b <= limit; }
inline bool sameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The node and all that it lies in are visible in the running scene: it is on the screen, not in a scene that is being
// built or that a transition still hides.
bool isShown(const Node& node);

// Draws the node into a render texture of that size on the layer, the one from before if it has the size, and gives
// the pixels, the top row first.
Image drawAndRead(Node& layer, Node& node, Vec2 size, RenderTexture*& target);
// The render texture of that size on the layer, made there if the one from before has another size or there is none.
RenderTexture& targetOf(Node& layer, Vec2 size, RenderTexture*& target);

// The colouring book's page: a line drawing, turned into pure black lines on white paper, and what has been painted
// on it, in planes of pixels with y up from the lower left corner, and the texture that shows them. Its sprites and
// render textures are children of the canvas's layer.
//
// Making the page and loading a drawing into it are done in two parts: what the screen's tree needs at once (the
// sprites, the render textures and the canvas's texture), and the drawing into the render textures and reading them
// back, which is left to the frames that follow, a part a frame and each once its pictures are decoded. A screen that
// opens with a transition is hidden meanwhile, so the tap that opens it waits for none of it. Anything that asks for
// the page's pixels, and the canvas's first frame on the screen, first finishes what is left (`settle`).
class CanvasPage {
public:
    static constexpr int PlaneColumns = 770, PlaneRows = 1250;
    // Where the child can see the page; right and top are just outside.
    struct Paper {
        int left = 0, bottom = 0, right = 0, top = 0;
    };

    explicit CanvasPage(Node& layer) : layer(layer) {}

    // The background is the screen's own page sprite, drawn before the canvas. Afterwards the page is clear.
    void create(Sprite* background, const char* bgFile, const char* shapeFile);
    // A fresh design: whatever was painted is gone.
    void load(const char* bgFile, const char* shapeFile);
    // Back to the design as it was loaded.
    void restore();
    // Darkens the paint by a shading picture. Nothing asks for it yet.
    void shade();
    void recolour(Color from, Color to);
    void setPaperArea(Rect area);

    // Does at once what making the page and loading its drawing left to later frames.
    void settle() { finishParts(true); }
    bool isSettled() const { return parts.empty(); }

    bool isMade() const { return texture_ != nullptr; }
    Color pixel(int x, int y) const { return current[index(x, y)]; }
    Color shown(int x, int y) const { return texels()[size_t(y) * width + x]; }
    // On the plane and on the texture, which is sent on by upload.
    void paint(int x, int y, Color colour) {
        current[index(x, y)] = colour;
        show(x, y, colour);
    }
    // How much the shading darkens a pixel.
    uint8_t shadeAt(int x, int y) const { return shadePlane.empty() ? 0 : shadePlane[index(x, y)].r; }
    bool isOnCanvas(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool isOnPaper(int x, int y) const {
        return x >= paper.left && y >= paper.bottom && x < paper.right && y < paper.top;
    }
    const Paper& paperArea() const { return paper; }
    int rows() const { return height; }
    size_t pixelCount() const { return size_t(width) * height; }
    Vec2 size() const { return {width, height}; }
    // The page's picture under the canvas, in the layer's space.
    const Rect& pictureBox() const { return pictureRect; }
    MutableTexture& texture() { return *texture_; }
    // Sends the rows that changed, or all of them when the texture was changed from outside.
    void upload();

    static size_t index(int x, int y) { return size_t(y) * PlaneColumns + x; }

private:
    // A part left to a later frame does its work and is done, or, unless it must be done now, waits for its pictures.
    using Part = std::function<bool(bool now)>;
    // One part, or all of them now.
    void finishParts(bool now);
    void leave(Part part);
    // Makes the page's own picture and the render texture for its copy, and leaves the drawing of the copy and, when
    // no drawing is loaded after it, its reading back.
    void copyOfPage();
    // Fills the planes and the texture with the copy's colours, but clear.
    void takeCopy(Image page);
    // Makes the drawing on the page, and leaves its drawing and the finding of its lines.
    void leaveLinesOf(const std::string& bgFile, const std::string& shapeFile,
                      std::shared_ptr<std::vector<bool>> lines);
    // Black lines on white paper.
    void showLines(const std::vector<bool>& lines);
    // The texture's own pixels, which are whole rows of the canvas's width.
    Color* texels() const { return static_cast<Color*>(texture_->getTexData()); }
    // On the texture alone.
    void show(int x, int y, Color colour) {
        Color& texel = texels()[size_t(y) * width + x];
        seeThrough += int(colour.a < 255) - int(texel.a < 255);
        texel = colour;
        firstChangedRow = std::min(firstChangedRow, y), endChangedRow = std::max(endChangedRow, y + 1);
    }
    void changedAll() { firstChangedRow = 0, endChangedRow = height; }
    // What lies under a texture that hides it wholly is not drawn.
    void hideCovered();

    Node& layer;
    // Rows of PlaneColumns pixels, as many as the canvas has, 3 MiB each for a page. The shading, which most pages
    // never have, stays empty until read, and empty is clear.
    using Plane = std::vector<Color>;
    Plane current, loaded, shadePlane;
    int width = 0, height = 0;
    Paper paper;
    std::shared_ptr<MutableTexture> texture_;
    Sprite *canvasSprite = nullptr, *pageSprite = nullptr;
    Rect pictureRect;
    RenderTexture* pictureRenderTexture = nullptr;
    // The pictures that lie under the texture: the page's own and its copy, and the screen's background.
    std::vector<Node*> under;
    Sprite* background = nullptr;
    int seeThrough = 0;                          // how many of the texture's pixels are not opaque
    int firstChangedRow = 0, endChangedRow = 0;  // since the last upload
    std::string bgName, shapeName;
    std::deque<Part> parts;
    int loadsLeft = 0;  // drawings whose loading is among the parts
};
