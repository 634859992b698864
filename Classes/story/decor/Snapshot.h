#pragma once

#include "engine/render/RenderTexture.h"
#include "shell/Basics.h"

// How one screen hands what the child made to another. Draws the nodes in order, each by its own transform only, and
// saves them in the writable folder. Gives the file's full path, or, when it could not be written, an empty name,
// which any sprite takes as no picture.
std::string writeSnapshot(std::string_view file, const std::vector<Node*>& nodes, Vec2 size = designSize);

// A screen-sized copy of the scenery with a hole in it. Laid over paint and stickers, it hides all that strays outside.
class CutOut : public RenderTexture {
public:
    CutOut();

    // The mask is a picture that is opaque white where the hole goes. Nothing remains of an earlier cut.
    void cut(const std::vector<Node*>& scenery, std::string_view mask, Vec2 maskPosition, float maskScale = 1);
    // One more hole.
    void punch(std::string_view mask, Vec2 position, Vec2 scale);
};
