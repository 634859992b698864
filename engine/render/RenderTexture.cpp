#include "engine/render/RenderTexture.h"

#include "engine/render/Gpu.h"

namespace engine {

RenderTexture::RenderTexture(Vec2 size) {
    canvas->upload(nullptr, PixelFormat::RGBA8888, std::max(1, int(size.x)), std::max(1, int(size.y)));
    clear();
    setTexture(canvas);
}

void RenderTexture::clear(Color color) { gpu().clear(*canvas, color); }

void RenderTexture::capture(Node& node) {
    Batch batch(canvas->size());
    node.visit(batch, Transform(1));

    // GL cannot read a texture while it writes to it.
    std::erase_if(batch.calls, [&](const Batch::Call& call) { return call.paint.texture == canvas; });
    gpu().draw(*canvas, batch);
}

Image RenderTexture::image() const { return gpu().read(*canvas); }

}  // namespace engine
