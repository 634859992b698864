#include "engine/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Boxes are drawn one by one, each with a pass over the quads and its own draw calls: a frame with more changes than
// this, far apart, such as sparkles all over the screen, is drawn in fewer, larger boxes.
constexpr size_t mostBoxes = 32;
// The software renderer works in tiles of 64 x 64 pixels: boxes that leave less than one between them are drawn as one.
constexpr long tile = 64 * 64;
// The grid on which changes are marked, in pixels.
constexpr int cell = 32;

PixelBox pixelsOf(const Rect& rect) {
    return {int(std::lround(rect.x)), int(std::lround(rect.y)), int(std::lround(rect.width)),
            int(std::lround(rect.height))};
}

long wasteOf(const PixelBox& a, const PixelBox& b) { return a.united(b).area() - a.area() - b.area(); }

// Keeps the boxes apart: one that meets another grows to take it in, and so does one that nearly meets another, as
// long as the two together meet no third.
void addBox(std::vector<PixelBox>& boxes, PixelBox box) {
    if (box.isEmpty()) return;
    const auto meetsAThird = [&](const PixelBox& joined, const PixelBox* other) {
        return std::ranges::any_of(boxes,
                                   [&](const PixelBox& third) { return &third != other && third.intersects(joined); });
    };
    for (auto other = boxes.begin(); other != boxes.end();) {
        if (other->intersects(box) || (wasteOf(*other, box) < tile && !meetsAThird(box.united(*other), &*other))) {
            box = box.united(*other);
            boxes.erase(other);
            other = boxes.begin();
        } else {
            ++other;
        }
    }
    boxes.push_back(box);
    if (boxes.size() <= mostBoxes) return;

    // Too many: the two that waste least together become one.
    size_t best = 0, partner = 1;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (wasteOf(boxes[i], boxes[j]) < wasteOf(boxes[best], boxes[partner])) best = i, partner = j;
    const PixelBox joined = boxes[best].united(boxes[partner]);
    boxes.erase(boxes.begin() + long(partner));
    boxes.erase(boxes.begin() + long(best));
    addBox(boxes, joined);
}

// Blocks of marked cells, in columns and rows: the marked cells of each row that line up with those of the row below
// are taken together.
std::vector<PixelBox> blocksOf(const std::vector<bool>& marked, int columns, int rows) {
    std::vector<PixelBox> blocks, open;  // open ones reach the row below the present one
    for (int row = 0; row <= rows; ++row) {
        std::vector<PixelBox> runs;
        for (int column = 0; row < rows && column < columns;) {
            if (!marked[size_t(row * columns + column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && marked[size_t(row * columns + column)]) ++column;
            runs.push_back({first, row, column - first, 1});
        }
        for (const PixelBox& block : open) {
            const auto same = std::ranges::find_if(
                runs, [&](const PixelBox& run) { return run.x == block.x && run.width == block.width; });
            if (same == runs.end()) blocks.push_back(block);
            else same->y = block.y, same->height = block.height + 1;
        }
        open = std::move(runs);
    }
    return blocks;
}

// What changed in a figure is the parts that moved, which cross one another: the box around them all holds much that
// did not. So the changes are marked on a grid, and each block of marked cells is drawn only as far as the changes in
// it reach.
std::vector<PixelBox> coverOf(const std::vector<PixelBox>& changes) {
    PixelBox bounds;
    for (const PixelBox& change : changes) bounds = bounds.united(change);
    if (bounds.isEmpty()) return {};

    const int columns = (bounds.width + cell - 1) / cell, rows = (bounds.height + cell - 1) / cell;
    std::vector<bool> marked(size_t(columns * rows));
    for (const PixelBox& change : changes) {
        if (change.isEmpty()) continue;
        const int left = (change.x - bounds.x) / cell, right = (change.right() - 1 - bounds.x) / cell;
        const int bottom = (change.y - bounds.y) / cell, top = (change.top() - 1 - bounds.y) / cell;
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column) marked[size_t(row * columns + column)] = true;
    }

    std::vector<PixelBox> boxes;
    for (const PixelBox& block : blocksOf(marked, columns, rows)) {
        const PixelBox cells{bounds.x + block.x * cell, bounds.y + block.y * cell, block.width * cell,
                             block.height * cell};
        PixelBox reached;
        for (const PixelBox& change : changes)
            if (change.intersects(cells)) reached = reached.united(change.clippedTo(cells));
        addBox(boxes, reached);
    }
    return boxes;
}

uint64_t mixed(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    return hash * 0xff51afd7ed558ccd;
}

uint64_t uniformsOf(const Material* material) {
    uint64_t hash = 0;
    if (!material) return hash;
    for (const auto& [name, value] : material->floats)
        hash = mixed(mixed(hash, std::hash<std::string>{}(name)), std::bit_cast<uint32_t>(value));
    for (const auto& [name, matrix] : material->matrices) {
        hash = mixed(hash, std::hash<std::string>{}(name));
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row) hash = mixed(hash, std::bit_cast<uint32_t>(matrix[column][row]));
    }
    return hash;
}

uint64_t keyOf(const auto& draw) {
    uint64_t hash = mixed(mixed(draw.texture, draw.uniforms), draw.program);
    hash = mixed(hash, uint64_t(draw.blend.source) << 8 | uint64_t(draw.blend.destination) << 16 | draw.shrinkage);
    for (const Batch::Vertex& corner : draw.corners) {
        hash = mixed(hash, uint64_t(std::bit_cast<uint32_t>(corner.position.x)) << 32 |
                               std::bit_cast<uint32_t>(corner.position.y));
        hash = mixed(hash, uint64_t(std::bit_cast<uint32_t>(corner.inTexture.x)) << 32 |
                               std::bit_cast<uint32_t>(corner.inTexture.y));
        hash = mixed(hash, std::bit_cast<uint32_t>(corner.color));
    }
    return hash;
}

}  // namespace

PixelBox PixelBox::united(const PixelBox& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const int left = std::min(x, other.x), bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

PixelBox PixelBox::clippedTo(const PixelBox& other) const {
    const int left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
}

// A pixel is drawn when its centre is inside the quad, so the box rounded out is enough; one pixel more on each side
// covers any rounding in the renderer's own arithmetic.
PixelBox pixelBoxOf(const Batch& batch, int firstVertex, const Rect& viewport) {
    const Vec2 scale = viewport.size() / batch.view, origin = viewport.origin();
    Vec2 low(INFINITY), high(-INFINITY);
    for (int i = firstVertex; i < firstVertex + 6; ++i) {
        const Vec2 at = origin + batch.vertices[size_t(i)].position * scale;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    low = glm::max(glm::floor(low) - 1.f, origin - 1.f);
    high = glm::min(glm::ceil(high) + 1.f, origin + viewport.size() + 1.f);
    const PixelBox box{int(low.x), int(low.y), int(high.x - low.x), int(high.y - low.y)};
    return box.clippedTo(pixelsOf(viewport));
}

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Every pixel centre of the box lies inside the convex quad, with a little room for the renderer's rounding.
bool covers(const std::array<Vec2, 4>& corners, const PixelBox& box) {
    constexpr float room = 1.f / 16;
    float turning = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[size_t(i)], b = corners[size_t((i + 1) % 4)], c = corners[size_t((i + 2) % 4)];
        const float turn = cross(b - a, c - b);
        if (turn == 0 || (turning != 0 && (turn > 0) != (turning > 0))) return false;
        turning = turn;
    }
    const Vec2 centres[] = {{box.x + .5f, box.y + .5f},
                            {box.right() - .5f, box.y + .5f},
                            {box.x + .5f, box.top() - .5f},
                            {box.right() - .5f, box.top() - .5f}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[size_t(i)], edge = corners[size_t((i + 1) % 4)] - a;
        const float reach = room * glm::length(edge);
        for (const Vec2& centre : centres)
            if ((turning > 0 ? cross(edge, centre - a) : cross(centre - a, edge)) < reach) return false;
    }
    return true;
}

}  // namespace

Sights::Sights(const Batch& batch, const Rect& viewport, std::span<const PixelBox> boxes) {
    const Vec2 scale = viewport.size() / batch.view, origin = viewport.origin();
    const bool boxesAreKnown = boxes.size() == batch.vertices.size() / 6;
    looks.reserve(batch.vertices.size() / 6);
    for (const Batch::Call& call : batch.calls) {
        const Batch::Paint& paint = call.paint;
        const Tiles* tiles =
            paint.texture && !paint.material && paint.texture->tiles().isKnown() ? &paint.texture->tiles() : nullptr;
        const Vec2 texels = paint.texture ? paint.texture->size() : Vec2{};
        for (int first = call.first; first < call.first + call.count; first += 6) {
            const int quad = first / 6;
            Look look{boxesAreKnown ? boxes[size_t(quad)] : pixelBoxOf(batch, first, viewport), tiles};
            look.canVanish = paint.blend == Blend::normal || paint.blend == Blend::erase;
            look.canBeOpaque = paint.blend == Blend::normal;
            look.margin = 1 + float(paint.shrinkage) / 4;
            for (int corner = 0; corner < 4; ++corner) {
                const Batch::Vertex& vertex = batch.vertices[size_t(first + std::array{0, 1, 2, 4}[corner])];
                look.corners[size_t(corner)] = origin + vertex.position * scale;
                look.canBeOpaque = look.canBeOpaque && vertex.color.a == 255;
            }
            // Each triangle maps the window onto the texture in its own way.
            for (int triangle = 0; triangle < 2 && look.tiles; ++triangle) {
                const Batch::Vertex* three = &batch.vertices[size_t(first + 3 * triangle)];
                const auto at = [&](int i) { return origin + three[i].position * scale; };
                const glm::mat2 across{at(1) - at(0), at(2) - at(0)};
                const glm::mat2 inTexture{(three[1].inTexture - three[0].inTexture) * texels,
                                          (three[2].inTexture - three[0].inTexture) * texels};
                if (std::abs(glm::determinant(across)) < 1e-3f) look.tiles = nullptr;
                else
                    look.toTexels[size_t(triangle)] = {at(0), three[0].inTexture * texels,
                                                       inTexture * glm::inverse(across)};
            }
            looks.push_back(look);
        }
    }
}

Showing Sights::showing(const Look& look, const PixelBox& box) {
    if (!look.box.intersects(box)) return Showing::nothing;
    if (!look.tiles) return Showing::blended;

    // Every texel that a pixel centre of the part can be given, by either triangle, with the texels that filtering
    // blends in.
    const PixelBox part = look.box.clippedTo(box);
    const Vec2 centres[] = {{part.x + .5f, part.y + .5f},
                            {part.right() - .5f, part.y + .5f},
                            {part.x + .5f, part.top() - .5f},
                            {part.right() - .5f, part.top() - .5f}};
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Look::Map& map : look.toTexels)
        for (const Vec2& centre : centres) {
            const Vec2 texel = map.to + map.scale * (centre - map.from);
            low = glm::min(low, texel);
            high = glm::max(high, texel);
        }
    constexpr float far = 1 << 20;
    low = glm::floor(glm::clamp(low - look.margin, -1.f, far)),
    high = glm::floor(glm::clamp(high + look.margin, -1.f, far));
    const Tiles::Kind kind = look.tiles->within(int(low.x), int(low.y), int(high.x), int(high.y));

    if (kind == Tiles::clear && look.canVanish) return Showing::nothing;
    if (kind != Tiles::opaque || !look.canBeOpaque) return Showing::blended;
    return covers(look.corners, box) ? Showing::hidesAll : Showing::opaque;
}

std::vector<Showing> Sights::within(const PixelBox& box) const {
    std::vector<Showing> shown(looks.size(), Showing::nothing);
    for (size_t i = looks.size(); i-- > 0;)
        if ((shown[i] = showing(looks[i], box)) == Showing::hidesAll) break;
    return shown;
}

std::vector<Damage::Seen> Damage::seenIn(const Batch& batch, const Rect& viewport) const {
    std::vector<Seen> seen;
    seen.reserve(batch.vertices.size() / 6);
    for (const Batch::Call& call : batch.calls) {
        const Batch::Paint& paint = call.paint;
        const Material* material = paint.material;
        for (int first = call.first; first < call.first + call.count; first += 6) {
            Draw draw{paint.texture ? paint.texture->version() : 0,
                      uniformsOf(material),
                      material ? material->program : 0,
                      paint.blend,
                      paint.shrinkage,
                      {}};
            for (int corner = 0; corner < 4; ++corner)
                draw.corners[size_t(corner)] = batch.vertices[size_t(first + std::array{0, 1, 2, 4}[corner])];
            seen.push_back({draw, keyOf(draw), pixelBoxOf(batch, first, viewport)});
        }
    }
    return seen;
}

// The quads that are found again keep their order, or those that broke it are drawn again: any two that changed
// places, and every quad that did not, then stand in the same order in both frames, so a pixel that only such quads
// cover comes out as it was.
Regions Damage::update(const Batch& batch, const Rect& viewport) {
    const std::vector<Seen> before = std::exchange(last, seenIn(batch, viewport));
    const bool wasKnown = std::exchange(isKnown, true) && viewport == lastViewport;
    lastViewport = viewport;
    std::vector<PixelBox> quads(last.size());
    std::ranges::transform(last, quads.begin(), &Seen::box);
    if (!wasKnown) return {true, {}, std::move(quads)};

    std::unordered_map<uint64_t, std::vector<int>> byKey;
    for (int i = 0; i < int(before.size()); ++i) byKey[before[size_t(i)].key].push_back(i);

    std::vector<bool> found(before.size());
    std::vector<PixelBox> changes;
    int lastInOrder = -1;
    for (const Seen& now : last) {
        int inOrder = -1, outOfOrder = -1;
        if (const auto same = byKey.find(now.key); same != byKey.end())
            for (int i : same->second) {
                if (found[size_t(i)] || before[size_t(i)].draw != now.draw) continue;
                if (i > lastInOrder) {
                    inOrder = i;
                    break;
                }
                if (outOfOrder < 0) outOfOrder = i;
            }
        if (inOrder >= 0) {
            found[size_t(inOrder)] = true;
            lastInOrder = inOrder;
            continue;
        }
        if (outOfOrder >= 0) found[size_t(outOfOrder)] = true;
        changes.push_back(now.box);
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!found[i]) changes.push_back(before[i].box);
    std::vector<PixelBox> boxes = coverOf(changes);

    long area = 0;
    for (const PixelBox& box : boxes) area += box.area();
    if (float(area) > mostOfTheWindow * viewport.width * viewport.height) return {true, {}, std::move(quads)};
    return {false, std::move(boxes), std::move(quads)};
}

}  // namespace engine
