#include "painting/CanvasPage.h"

#include "engine/platform/Files.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Director.h"
#include "shell/Factories.h"

#include <algorithm>
#include <map>

// The texture holds colours as they are, not premultiplied, and clear pixels may keep one.
constexpr Blend straightAlpha{Blend::sourceAlpha, Blend::oneMinusSourceAlpha};
constexpr Color linePixel{0, 0, 0, 255}, paperPixel{255, 255, 255, 255};

RenderTexture& targetOf(Node& layer, Vec2 size, RenderTexture*& target) {
    if (!target || target->size() != glm::floor(size)) {
        if (target) target->removeFromParent();
        target = layer.add(create<RenderTexture>(glm::floor(size)));
    }
    return *target;
}

Image drawAndRead(Node& layer, Node& node, Vec2 size, RenderTexture*& target) {
    RenderTexture& into = targetOf(layer, size, target);
    into.setVisible(true);
    into.capture(node);
    return into.image();
}

bool isShown(const Node& node) {
    const Node* at = &node;
    for (; at->parent(); at = at->parent())
        if (!at->isVisible()) return false;
    return at->isVisible() && at == director().runningScene();
}

// A drawing into a render texture is waited for, as reading it back at once would: left to the software renderer while
// the window's frames went on, it kept some 20 MiB more to the end of the visit.
static void finishDrawing() { gpu().finish(); }

void CanvasPage::finishParts(bool now) {
    while (!parts.empty()) {
        if (!parts.front()(now)) return;
        parts.pop_front();
        if (!now) return;
    }
}

void CanvasPage::leave(Part part) {
    parts.push_back(std::move(part));
    if (parts.size() > 1) return;
    // A part a frame, and all that is left as soon as the canvas shows.
    const auto next = [this](const auto& again) -> void {
        layer.after(0, "the page's parts", [this, again] {
            finishParts(isShown(layer));
            if (!parts.empty()) again(again);
        });
    };
    next(next);
}

void CanvasPage::create(Sprite* background, const char* bgFile, const char* shapeFile) {
    width = std::min(int(background->width()), PlaneColumns);
    height = std::min(int(background->height()), PlaneRows);
    paper = {0, 0, width, height};

    bgName = bgFile;
    shapeName = shapeFile;
    trace("BGName==={}", bgName);

    background->setPosition({0, 0});
    background->setAnchor({0, 0});
    background->setFlippedY(true);
    this->background = background;

    // The planes and the texture, 3 MiB each, take a frame of their own.
    leave([this](bool) {
        const size_t planeSize = size_t(PlaneColumns) * height;
        for (Plane* plane : {&current, &loaded}) plane->assign(planeSize, {});
        if (!shadePlane.empty()) shadePlane.resize(planeSize, Color::clear);
        return true;
    });
    texture_ = std::make_shared<MutableTexture>();
    leave([this](bool) {
        const Image clear(width, height);
        texture_->initWithData(clear.pixels.data(), PixelFormat::RGBA8888, unsigned(width), unsigned(height),
                               {width, height});
        canvasSprite->setTexture(texture_);
        seeThrough = int(pixelCount());
        return true;
    });
    copyOfPage();

    // Of no size until its texture is made.
    canvasSprite = createSprite(&layer, texture_, {0, 0});
    if (isIphone) canvasSprite->setScale(1);
    canvasSprite->setAnchor({0, 0});
    canvasSprite->setFlippedY(true);
    canvasSprite->setBlend(straightAlpha);
}

// The page's own picture, mirrored, drawn and read back at the canvas's size; it stays under the canvas.
void CanvasPage::copyOfPage() {
    pageSprite = createSprite(&layer, "PV_Image_BG.png", {0, 0});
    if (isIphone) pageSprite->setScale(1);
    pageSprite->setAnchor({0, 0});
    pageSprite->setFlippedX(true);
    pictureRect = pageSprite->box();

    RenderTexture* pageCopy = nullptr;
    const Vec2 copySize = isIphone ? Vec2(width, height) : designSize * DesignScale();
    targetOf(layer, copySize, pageCopy).setPosition(pageSprite->box().centre());
    under = {pageSprite, pageCopy};
    trace("Texture_Content_X : {}", width);
    trace("Texture_Content_Y : {}", height);

    leave([this, pageCopy](bool now) {
        if (!now && !sendPicturesToDrawAhead(*pageSprite)) return false;
        pageCopy->capture(*pageSprite);
        finishDrawing();
        // A drawing loaded after it paints every pixel of the planes and the texture anew.
        if (loadsLeft == 0) takeCopy(pageCopy->image());
        return true;
    });
}

void CanvasPage::takeCopy(Image page) {
    if (page.width != width || page.height != height) page = Image(width, height);
    // Its colours kept, but clear.
    Color* texels = this->texels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color& pixel = page.at(x, y);
            pixel.a = 0;
            current[index(x, y)] = loaded[index(x, y)] = texels[size_t(y) * width + x] = pixel;
        }
    }
    seeThrough = int(pixelCount());
    changedAll();
    upload();
}

// Where a drawing's lines lie on a canvas of a size, a pixel a bit, row by row. Drawing a page and reading it back is
// most of what loading it costs, and the book has only nine, so each is drawn once. Files of the writable directory
// can be rewritten, so they are drawn every time.
static std::map<std::string, std::vector<bool>, std::less<>>& knownLines() {
    static std::map<std::string, std::vector<bool>, std::less<>> lines;
    return lines;
}

void CanvasPage::leaveLinesOf(const std::string& bgFile, const std::string& shapeFile,
                              std::shared_ptr<std::vector<bool>> lines) {
    // Out of the layer's tree, which may be being drawn when the part is done.
    const auto back = keep(engine::create<Sprite>(bgFile));
    back->setAnchor({0, 0});
    back->setFlippedY(true);
    Sprite* shape = createSprite(back.get(), shapeFile, middleOf(back.get()));
    shape->setScale(1);
    shape->setFlippedY(true);
    RenderTexture& target = targetOf(layer, {width, height}, pictureRenderTexture);
    target.setPosition(back->box().centre());
    target.setVisible(false);

    leave([this, back](bool now) {
        if (!now && !sendPicturesToDrawAhead(*back)) return false;
        // The opaque page covers whatever the target held before.
        pictureRenderTexture->capture(*back);
        finishDrawing();
        return true;
    });
    leave([this, lines](bool) {
        const Image picture = pictureRenderTexture->image();
        lines->assign(pixelCount(), false);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                (*lines)[size_t(y) * width + x] =
                    x >= picture.width || y >= picture.height || isDarkerThan(picture.at(x, y), 49);
        return true;
    });
}

void CanvasPage::load(const char* bgFile, const char* shapeFile) {
    trace("Texture====={}", bgFile);
    trace("TextureItem====={}", shapeFile);
    if (!isMade()) return;

    const bool keeps = !isFullPath(bgFile) && !isFullPath(shapeFile);
    std::string key = format("{} {} {}x{}", bgFile, shapeFile, width, height);
    auto found = std::make_shared<std::vector<bool>>();
    if (!keeps || !knownLines().contains(key)) leaveLinesOf(bgFile, shapeFile, found);
    ++loadsLeft;
    leave([this, found, keeps, key = std::move(key)](bool) {
        showLines(keeps ? knownLines().try_emplace(key, std::move(*found)).first->second : *found);
        --loadsLeft;
        return true;
    });
    // A drawing chosen on the screen shows at once.
    if (isShown(layer)) settle();
}

void CanvasPage::showLines(const std::vector<bool>& lines) {
    Color* texels = this->texels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(y) * width + x;
            current[index(x, y)] = loaded[index(x, y)] = texels[at] = lines[at] ? linePixel : paperPixel;
        }
    }
    seeThrough = 0;
    changedAll();
    upload();
}

void CanvasPage::setPaperArea(Rect area) {
    paper = {std::max(0, int(std::ceil(area.x))), std::max(0, int(std::ceil(area.y))),
             std::min(width, int(area.right())), std::min(height, int(area.top()))};
}

void CanvasPage::restore() {
    if (!isMade()) return;
    Color* texels = this->texels();
    seeThrough = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            current[index(x, y)] = texels[size_t(y) * width + x] = loaded[index(x, y)];
            seeThrough += loaded[index(x, y)].a < 255;
        }
    }
    changedAll();
    upload();
}

void CanvasPage::shade() {
    if (!isMade()) return;
    Sprite* shading = createSprite(&layer, "PV_Image_BG.png", {0, 0});
    shading->setAnchor({0, 0});
    shading->setFlippedY(true);
    if (pictureRenderTexture) pictureRenderTexture->clear();
    const Image picture = drawAndRead(layer, *shading, {width, height}, pictureRenderTexture);
    shadePlane.assign(size_t(PlaneColumns) * height, Color::clear);
    for (int y = 0; y < std::min(height, picture.height); ++y) {
        for (int x = 0; x < std::min(width, picture.width); ++x) {
            Color& darkening = shadePlane[index(x, y)];
            darkening = picture.at(x, y);
            darkening.r = 0;
            const Color colour = shown(x, y);
            if (colour.a != 0 && !isDarkerThan(pixel(x, y), 15)) show(x, y, colour.withAlpha(255 - darkening.r));
        }
    }
    upload();
    pictureRenderTexture->setVisible(false);
    shading->removeFromParent();
}

void CanvasPage::recolour(Color from, Color to) {
    if (!isMade()) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color& colour = current[index(x, y)];
            if (colour.a == 0 || !sameColour(colour, from)) continue;
            colour = to;
            show(x, y, to);
        }
    }
    upload();
}

void CanvasPage::upload() {
    // A write through the texture may lie in any row.
    if (texture_->isDirty()) texture_->apply();
    else if (firstChangedRow < endChangedRow) texture_->apply(firstChangedRow, endChangedRow - firstChangedRow);
    firstChangedRow = height, endChangedRow = 0;
    hideCovered();
}

// An opaque texture shows none of what lies wholly under it: the page's own picture and its copy, and the
// background, as long as the canvas lies unmoved over the background's parent.
void CanvasPage::hideCovered() {
    const Rect plane = canvasSprite->box();
    const auto hides = [&](const Node& node) {
        const Rect box = node.box();
        return seeThrough == 0 && plane.contains(box.origin()) && plane.contains(box.origin() + box.size());
    };
    for (Node* node : under) node->setVisible(!hides(*node));
    const bool unmoved = layer.position() == Vec2{} && layer.scale() == Vec2{1};
    background->setVisible(!(unmoved && hides(*background)));
}
