/*
 * Keeps the items of three sub-panels, shows them a page at a time, and looks after the stickers
 * placed on a layer. A horizontal scale of 0 is what marks an item as hidden, and itemAt relies on
 * it. Stickers are found again by tags that count up from FirstStickerTag, so placing, copying,
 * deleting and toggling marks all share nextStickerTag.
 */
#include "painting/PaintPanel.h"

#include "shell/Factories.h"

constexpr std::array itemPictures{"Paint_BrushPanel_%d.png", "Paint_ColorPanel_%d.png", "Paint_StickerPanel_%d.png"};

Vec2 stickerLanding() {
    const uint32_t across = random32(), up = random32();
    // Gives x from 177 to 580 and y from 438 to 830 before scaling.
    return Vec2(177 + across % 404, 438 + up % 393) * DesignScale();
}

Color magicColour() {
    // Each channel falls between 128 and 255; a draw of 0.5 gives 191.
    const auto channel = [] { return uint8_t(randomFloat(0, 1) * 127 + 128); };
    return {channel(), channel(), channel(), 255};
}

void PaintPanel::init() {
    panelItemCount[2] = columns.stickerCount;
    for (int s = 0; s < 3; ++s) {
        Node* subPanel = add(create<Node>(), 5);
        // The page end is the index just past the page shown, so the first brush page, items 0 to
        // 6, has 7.
        panelPageEnd[s] = panelPerPage[s];
        for (int i = 0; i < panelItemCount[s]; ++i) {
            Sprite* sprite = subPanel->add(create<Sprite>(getFormatedString(itemPictures[s], i + 1)), 1);
            sprite->setAnchor(columns.itemAnchor);
            panelItems[s].push_back(sprite);
            place(s + 1, i);
        }
    }
    for (auto& items : panelItems) {
        for (Sprite* each : items) {
            each->stopAllActions();
            each->setScaleX(0);
        }
    }
    pageArrowRight->setOpacity(opacity::lit);
    pageArrowLeft->setOpacity(opacity::dimmed);
    wobble(brushes, 0);
}

// Every page stands where the first does; the first brush alone a little higher.
void PaintPanel::place(int panel, int i) {
    const int s = panel - 1;
    const Vec2 origin = columns.origins[s] * DesignScale();
    const float lift = panel == brushes && i == 0 ? 3 * POSY() : 0;
    // The remainder gives the slot on the page: with seven brushes to a page, item 9 stands in
    // slot 2.
    item(panel, i)->setPosition({origin.x + POSY() * panelSpacing[s] * (i % panelPerPage[s]), origin.y + lift});
}

std::optional<int> PaintPanel::itemAt(int panel, Vec2 point) const {
    for (int i = 0; i < itemCount(panel); ++i)
        if (item(panel, i)->scale().x != 0 && item(panel, i)->contains(point - position())) return i;
    return {};
}

// A hidden item stops its wobble too, which would otherwise give it a box again.
void PaintPanel::resetPanels(int panel, int pick) {
    for (auto& items : panelItems) {
        for (Sprite* each : items) {
            each->stopAllActions();
            each->setRotation(0);
            each->setScaleX(0);
        }
    }
    pageArrowRight->setOpacity(opacity::lit);
    pageArrowLeft->setOpacity(opacity::dimmed);
    // Any other panel number just hides everything.
    if (panel < brushes || panel > stickers) return;

    const int s = panel - 1;
    panelPageEnd[s] = panelPerPage[s];
    for (int i = 0; i < itemCount(panel); ++i) {
        Sprite* each = item(panel, i);
        const bool onFirstPage = i < panelPerPage[s];
        each->setScale(onFirstPage ? columns.firstPageScale * DesignScale() : Vec2(0));
        // The pick counts from 1, so a pick of 3 wobbles item 2. One beyond the first page wobbles
        // nothing.
        if (onFirstPage && i + 1 == pick) wobble(panel, i);
        each->setRotation(0);
        place(panel, i);
    }
}

// Call it only while the right arrow is lit, as the end is not checked here. With 13 brushes and
// an end of 7, items 0 to 6 shrink, 7 to 12 grow, and the new end of 14 dims the arrow.
void PaintPanel::nextPage(int panel) {
    const int s = panel - 1, perPage = panelPerPage[s], count = panelItemCount[s];
    int& end = panelPageEnd[s];
    pageArrowLeft->setOpacity(opacity::lit);
    for (int j = end; j < end + perPage; ++j) {
        if (j - perPage >= 0) turn(panel, j - perPage, false);
        if (j < count) turn(panel, j, true);
    }
    end += perPage;
    if (end >= count) pageArrowRight->setOpacity(opacity::dimmed);
}

void PaintPanel::previousPage(int panel) {
    const int s = panel - 1, perPage = panelPerPage[s], count = panelItemCount[s];
    int& end = panelPageEnd[s];
    pageArrowRight->setOpacity(opacity::lit);
    // Stepping back first makes the loop cover the page being left: from 14 to 7, items 7 to 12
    // shrink and 0 to 6 grow. The left arrow must be lit beforehand.
    end -= perPage;
    for (int j = end; j < end + perPage; ++j) {
        if (j < count) turn(panel, j, false);
        if (j - perPage >= 0) turn(panel, j - perPage, true);
    }
    if (perPage >= end) pageArrowLeft->setOpacity(opacity::dimmed);
}

void PaintPanel::turn(int panel, int i, bool growing) {
    Sprite* each = item(panel, i);
    if (columns.turnsStopItems) each->stopAllActions();
    if (growing) each->run(sineOut(scaleTo(0.5f, DesignScale())));
    else each->run(sineIn(scaleTo(0.2f, 0)));
}

void PaintPanel::wobble(int panel, int i) {
    for (Sprite* each : panelItems[panel - 1]) {
        each->stopAllActions();
        each->setRotation(0);
    }
    item(panel, i)->run(forever(sequence(rotateTo(0.8f, -8), rotateTo(0.8f, 8))));
}

static void addCloseMark(Sprite* sticker) {
    // As a child of the sticker, the mark moves, turns and goes with it.
    Sprite* mark = createSprite(sticker, "close.png", {sticker->width() - 30, sticker->height()}, 100);
    mark->setScale(0.5f);
    mark->setTag(PaintPanel::CloseMarkTag);
    mark->setVisible(false);
}

Sprite* PaintPanel::placeSticker(Node* layer, int number, Vec2 at) {
    Sprite* sticker = createSprite(layer, getFormatedString(itemPictures[2], number), at, 1);
    sticker->setTag(nextStickerTag++);
    addCloseMark(sticker);
    return sticker;
}

Sprite* PaintPanel::bringToFront(Node* layer, Node* sticker) {
    Sprite* copy = createSprite(layer, static_cast<Sprite*>(sticker)->texture(), sticker->position(), 1);
    copy->setScale(sticker->scale());
    // The fresh tag puts the copy last in tag order, which keeps that order in step with what lies
    // on top.
    copy->setTag(nextStickerTag++);
    addCloseMark(copy);
    sticker->removeFromParent();
    return copy;
}

// The list is separate from the layer's children, so callers can remove stickers while they walk
// it.
std::vector<Node*> PaintPanel::placedStickers(const Node* layer) const {
    std::vector<Node*> found;
    for (int tag = FirstStickerTag; tag < nextStickerTag; ++tag)
        if (Node* sticker = layer->childByTag(tag)) found.push_back(sticker);
    return found;
}

void PaintPanel::removeStickers(Node* layer, bool restartTags) {
    for (Node* sticker : placedStickers(layer)) sticker->removeFromParent();
    // Tags may restart only once the old stickers are gone, or two could share one.
    if (restartTags) nextStickerTag = FirstStickerTag;
}

void PaintPanel::showCloseMarks(const Node* layer, bool shown) {
    // Each placed sticker must carry a mark, since the lookup is not checked for null.
    for (Node* sticker : placedStickers(layer)) sticker->childByTag(CloseMarkTag)->setVisible(shown);
}

void PaintPanel::hideCloseMarks(const Node* layer, Sprite* toggle) {
    toggle->stopAllActions();
    toggle->setScale(DesignScaleMean());
    showCloseMarks(layer, false);
}

// The mark answers a little below itself too, where a finger that aims at it lands.
int PaintPanel::deleteAt(const Node* layer, Vec2 point) {
    int deleted = 0;
    for (Node* sticker : placedStickers(layer)) {
        trace("............. {}", sticker->tag());
        const Node* mark = sticker->childByTag(CloseMarkTag);
        const Vec2 size = mark->size();
        // The area is in the sticker's own coordinates. With POSY at 1, a mark 60 high centred at
        // 200 answers from 120 to 210.
        const Rect area{mark->x() - size.x / 2, mark->y() - size.y / 2 - 50 * POSY(), size.x + 10 * POSX(),
                        size.y + 30 * POSY()};
        if (!mark->isVisible() || !area.contains(sticker->fromScreen(point + columns.deleteShift))) continue;

        sticker->removeFromParent();
        ++deleted;
        // Where marks overlap, the sticker with the lowest tag goes.
        if (!columns.deletesEveryHit) break;
    }
    return deleted;
}
