#include "painting/SpriteFloodFill.h"

#include "engine/platform/Files.h"
#include "shell/Factories.h"

#include <map>

// The texture holds colours as they are, not premultiplied, and clear pixels may keep one.
constexpr Blend straightAlpha{Blend::sourceAlpha, Blend::oneMinusSourceAlpha};
constexpr Color linePixel{0, 0, 0, 255}, paperPixel{255, 255, 255, 255};

void SpriteFloodFill::init() {
    vocalArmed = true;
    tapDelay = 0;

    brushSprite = createSprite(this, "Pencil_Brush.png", {0, 0}, 10);
    brushSprite->setScale(0.8f);
    brushSprite->setAnchor({0, 0});
    brushSprite->setVisible(false);

    rainbowIndex = 1;
    setMultiColor();
    setBrushSize(2);
    listen(Sense::touch);
}

// Twelve bands of a hundred steps each, from red round to teal.
void SpriteFloodFill::setMultiColor() {
    for (int band = 0; band < 12; ++band) {
        for (int i = 1; i <= 100; ++i) {
            const int v = 2 * i, up = v + 25, down = 225 - v;
            const std::array<std::array<int, 3>, 12> bands{{{up, 25, 25},
                                                            {225, up, 25},
                                                            {225, 225, up},
                                                            {down, 225, 225},
                                                            {25, down, 225},
                                                            {25, 25, down},
                                                            {up, up, 25},
                                                            {225, 255 - v, up},
                                                            {down, i + 25, 225},
                                                            {25, down, down},
                                                            {25, up, up},
                                                            {25, down, down}}};
            const auto [r, g, b] = bands[band];
            rainbowColors[100 * band + i] = {uint8_t(r), uint8_t(g), uint8_t(b), 255};
        }
    }
}

Image SpriteFloodFill::render(Node& node, Vec2 size, RenderTexture*& target) {
    if (!target || target->size() != glm::floor(size)) {
        if (target) target->removeFromParent();
        target = add(create<RenderTexture>(glm::floor(size)));
    }
    target->setVisible(true);
    target->capture(node);
    return target->image();
}

void SpriteFloodFill::upload() { canvasTexture->apply(); }

void SpriteFloodFill::createTexture(Sprite* background, const char* bgFile, const char* shapeFile) {
    renderSize = designSize;
    canvasWidth = std::min(int(background->width()), PlaneColumns);
    canvasHeight = std::min(int(background->height()), PlaneRows);
    rangeStack.initStack(size_t(canvasWidth) * canvasHeight);
    const size_t planeSize = size_t(PlaneColumns) * canvasHeight;
    for (Plane* plane : {&currentPlane, &loadedPlane}) plane->assign(planeSize, {});
    if (!shadePlane.empty()) shadePlane.resize(planeSize, Color::clear);
    paper = {0, 0, canvasWidth, canvasHeight};
    spansPerFrame = 10;

    bgName = bgFile;
    shapeName = shapeFile;
    trace("BGName==={}", bgName);

    background->setPosition({0, 0});
    background->setAnchor({0, 0});
    background->setFlippedY(true);

    Image page = copyOfPage();
    // Its colours kept, but clear.
    for (int y = 0; y < canvasHeight; ++y) {
        for (int x = 0; x < canvasWidth; ++x) {
            Color& pixel = page.at(x, y);
            pixel.a = 0;
            currentPlane[index(x, y)] = loadedPlane[index(x, y)] = pixel;
        }
    }
    canvasTexture = std::make_shared<MutableTexture>();
    canvasTexture->initWithData(page.pixels.data(), PixelFormat::RGBA8888, unsigned(canvasWidth),
                                unsigned(canvasHeight), {canvasWidth, canvasHeight});

    canvasSprite = createSprite(this, canvasTexture, {0, 0});
    if (isIphone) canvasSprite->setScale(1);
    canvasSprite->setAnchor({0, 0});
    canvasSprite->setFlippedY(true);
    canvasSprite->setBlend(straightAlpha);
    upload();
    brushColor = {255, 50, 50, 255};
}

// The page's own picture, mirrored, drawn and read back at the canvas's size; it stays shown under the canvas.
Image SpriteFloodFill::copyOfPage() {
    pageSprite = createSprite(this, "PV_Image_BG.png", {0, 0});
    if (isIphone) pageSprite->setScale(1);
    pageSprite->setAnchor({0, 0});
    pageSprite->setFlippedX(true);
    pictureRect = pageSprite->box();

    RenderTexture* pageCopy = nullptr;
    const Vec2 copySize = isIphone ? Vec2(canvasWidth, canvasHeight) : designSize * DesignScale();
    Image page = render(*pageSprite, copySize, pageCopy);
    pageCopy->setPosition(pageSprite->box().centre());
    trace("Texture_Content_X : {}", canvasWidth);
    trace("Texture_Content_Y : {}", canvasHeight);
    if (page.width != canvasWidth || page.height != canvasHeight) page = Image(canvasWidth, canvasHeight);
    return page;
}

// Where a drawing's lines lie on a canvas of a size, a pixel a bit, row by row. Drawing a page and reading it back is
// most of what loading it costs, and the book has only nine, so each is drawn once. Files of the writable directory
// can be rewritten, so they are drawn every time.
static std::map<std::string, std::vector<bool>, std::less<>>& knownLines() {
    static std::map<std::string, std::vector<bool>, std::less<>> lines;
    return lines;
}

std::vector<bool> SpriteFloodFill::linesOf(const char* bgFile, const char* shapeFile) {
    Sprite* back = createSprite(this, bgFile, {0, 0});
    back->setAnchor({0, 0});
    back->setFlippedY(true);
    Sprite* shape = createSprite(back, shapeFile, middleOf(back));
    shape->setScale(1);
    shape->setFlippedY(true);

    // The opaque page covers whatever the target held before.
    const Image picture = render(*back, {canvasWidth, canvasHeight}, pictureRenderTexture);
    pictureRenderTexture->setPosition(back->box().centre());
    pictureRenderTexture->setVisible(false);
    back->removeFromParent();

    std::vector<bool> lines(size_t(canvasWidth) * canvasHeight);
    for (int y = 0; y < canvasHeight; ++y)
        for (int x = 0; x < canvasWidth; ++x)
            lines[size_t(y) * canvasWidth + x] =
                x >= picture.width || y >= picture.height || isDarkerThan(picture.at(x, y), 49);
    return lines;
}

void SpriteFloodFill::Change_Picture(const char* bgFile, const char* shapeFile, Color) {
    trace("Texture====={}", bgFile);
    trace("TextureItem====={}", shapeFile);
    if (!canvasTexture) return;

    std::vector<bool> drawn;
    const bool keeps = !isFullPath(bgFile) && !isFullPath(shapeFile);
    const std::string key = format("{} {} {}x{}", bgFile, shapeFile, canvasWidth, canvasHeight);
    const auto known = knownLines().find(key);
    if (!keeps || known == knownLines().end()) drawn = linesOf(bgFile, shapeFile);
    const std::vector<bool>& lines = keeps ? knownLines().try_emplace(key, std::move(drawn)).first->second : drawn;

    auto* texels = static_cast<Color*>(canvasTexture->getTexData());
    for (int y = 0; y < canvasHeight; ++y) {
        for (int x = 0; x < canvasWidth; ++x) {
            const size_t at = size_t(y) * canvasWidth + x;
            currentPlane[index(x, y)] = loadedPlane[index(x, y)] = texels[at] = lines[at] ? linePixel : paperPixel;
        }
    }
    upload();
}

void SpriteFloodFill::setPaperArea(Rect area) {
    paper = {std::max(0, int(std::ceil(area.x))), std::max(0, int(std::ceil(area.y))),
             std::min(canvasWidth, int(area.right())), std::min(canvasHeight, int(area.top()))};
}

void SpriteFloodFill::clearTexture() {
    if (!canvasTexture) return;
    auto* texels = static_cast<Color*>(canvasTexture->getTexData());
    for (int y = 0; y < canvasHeight; ++y)
        for (int x = 0; x < canvasWidth; ++x)
            currentPlane[index(x, y)] = texels[size_t(y) * canvasWidth + x] = loadedPlane[index(x, y)];
    canvasTexture->markDirty();
    upload();
}

void SpriteFloodFill::Change_Texture(const char*) {
    if (!canvasTexture) return;

    Sprite* shade = createSprite(this, "PV_Image_BG.png", {0, 0});
    shade->setAnchor({0, 0});
    shade->setFlippedY(true);
    if (pictureRenderTexture) pictureRenderTexture->clear();
    const Image picture = render(*shade, {canvasWidth, canvasHeight}, pictureRenderTexture);
    shadePlane.assign(size_t(PlaneColumns) * canvasHeight, Color::clear);
    for (int y = 0; y < std::min(canvasHeight, picture.height); ++y) {
        for (int x = 0; x < std::min(canvasWidth, picture.width); ++x) {
            Color& shading = shadePlane[index(x, y)];
            shading = picture.at(x, y);
            shading.r = 0;
            const Color shown = canvasTexture->pixelAt({x, y});
            if (shown.a != 0 && !isDarkerThan(currentPlane[index(x, y)], 15))
                canvasTexture->setPixelAt({x, y}, shown.withAlpha(255 - shading.r));
        }
    }
    upload();
    pictureRenderTexture->setVisible(false);
    shade->removeFromParent();
    brushSprite->setPosition(offScreen);
}

void SpriteFloodFill::ChangeColorWithColor(Color from, Color to) {
    if (!canvasTexture) return;
    for (int y = 0; y < canvasHeight; ++y) {
        for (int x = 0; x < canvasWidth; ++x) {
            Color& pixel = currentPlane[index(x, y)];
            if (pixel.a == 0 || !sameColour(pixel, from)) continue;
            pixel = to;
            canvasTexture->setPixelAt({x, y}, to);
        }
    }
    upload();
}

// A canvas says one compliment, at its first fill or tap; later fills only cut it short.
void SpriteFloodFill::sound_vocal() {
    stopEffect(vocalSoundId);
    if (!vocalArmed) return;
    vocalArmed = false;
    vocalSoundId = playEffect(pick({"well done.mp3", "YOU ARE BRILLIENT .mp3", "OOO HOO I FOUND IT.mp3", "AHAPPY .mp3",
                                    "EXCELLENT WORK .mp3", "GIVE ME A HI FIVE .mp3"}));
}
