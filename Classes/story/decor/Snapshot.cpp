/*
 * Captures nodes into textures, either to save them as a picture file or to make a cover with
 * holes in it.
 */
#include "story/decor/Snapshot.h"

#include "engine/platform/Files.h"

std::string writeSnapshot(std::string_view file, const std::vector<Node*>& nodes, Vec2 size) {
    auto* picture = create<RenderTexture>(size);
    for (Node* node : nodes) picture->capture(*node);

    const std::string path = files().writablePath(file);
    trace("=>       {}", path);
    return picture->saveToFile(path) ? path : std::string();
}

CutOut::CutOut() : RenderTexture(designSize) { setPosition(screenCentre); }

void CutOut::cut(const std::vector<Node*>& scenery, std::string_view mask, Vec2 maskPosition, float maskScale) {
    trace("Is Mask....");
    // Clearing comes first, so old holes close, and the punch last, since scenery drawn after it
    // would fill the hole.
    clear();
    for (Node* node : scenery) capture(*node);
    punch(mask, maskPosition, Vec2(maskScale));
}

void CutOut::punch(std::string_view mask, Vec2 position, Vec2 scale) {
    auto* cutter = create<Sprite>(mask);
    cutter->setPosition(position);
    cutter->setScale(scale);
    // Takes away what is already drawn beneath the mask instead of painting over it.
    cutter->setBlend(Blend::erase);
    capture(*cutter);
}
