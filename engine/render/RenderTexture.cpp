#include "engine/render/RenderTexture.h"

#include "engine/render/Gpu.h"

namespace engine {

RenderTexture::RenderTexture(Vec2 size) {
    canvas->upload(nullptr, PixelFormat::RGBA8888, std::max(1, int(size.x)), std::max(1, int(size.y)));
    clear();
    setTexture(canvas);
}

void RenderTexture::clear(Color color) {
    gpu().clear(*canvas, color);
    canvas->setInkedPart(color == Color::clear ? Rect{} : Rect{0, 0, 1, 1});
}

// Most canvases are as large as the screen and nearly empty, so only the part that was drawn on is ever shown.
static void spreadInk(Texture& canvas, const Batch& batch) {
    if (batch.vertices.empty()) return;

    constexpr float margin = 2;  // for filtering to fade out in
    const Rect& ink = canvas.inkedPart();
    Vec2 low = ink.isEmpty() ? Vec2(1) : ink.origin(), high = ink.origin() + ink.size();
    for (const Batch::Vertex& vertex : batch.vertices) {
        low = glm::min(low, (vertex.position - margin) / canvas.size());
        high = glm::max(high, (vertex.position + margin) / canvas.size());
    }
    canvas.setInkedPart(Rect::around(std::array{low, high}));
}

void RenderTexture::capture(Node& node) {
    Batch batch(canvas->size());
    node.visit(batch, Transform(1));

    // GL cannot read a texture while it writes to it.
    std::erase_if(batch.calls, [&](const Batch::Call& call) { return call.paint.texture == canvas; });
    gpu().draw(*canvas, batch);
    spreadInk(*canvas, batch);
}

Image RenderTexture::image() const { return gpu().read(*canvas); }

}  // namespace engine
