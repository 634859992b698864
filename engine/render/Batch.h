#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace engine {

// How a picture's colour and alpha meet what is already there.
struct Blend {
    enum Factor {
        zero,
        one,
        oneMinusSourceAlpha,
        oneMinusSourceColor,
        sourceAlpha,
        destinationColor,
        destinationAlpha
    };
    Factor source = one, destination = oneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
    static const Blend normal, erase, multiply, copy;
};

inline constexpr Blend Blend::normal{}, Blend::erase{zero, oneMinusSourceColor},
    Blend::multiply{destinationColor, zero}, Blend::copy{one, zero};

// A program from Gpu::program, with the values of its uniforms.
struct Material {
    unsigned program = 0;
    std::map<std::string, float> floats = {};
    std::map<std::string, glm::mat3> matrices = {};
};

// Quads to draw, in order. Neighbours with the same paint go to the GPU in one call.
class Batch {
public:
    struct Paint {
        TexturePtr texture;
        Blend blend = Blend::normal;
        const Material* material = nullptr;
        // How many texels fall on a point, once they are so many that single samples would shimmer.
        int shrinkage = 0;

        bool operator==(const Paint&) const = default;
    };
    struct Vertex {
        Vec2 position, inTexture;
        Color color;

        bool operator==(const Vertex&) const = default;
    };
    struct Call {
        Paint paint;
        int first, count;
        bool coversView;  // it is one quad, over the whole view, at full opacity
    };

    // Quads outside the view, which has its origin at (0, 0), are dropped.
    explicit Batch(Vec2 view) : view(view) {}

    // The colour is premultiplied.
    void add(const Paint& paint, const Quad& corners, const Quad& inTexture, Color color);

    const Vec2 view;
    std::vector<Vertex> vertices;
    std::vector<Call> calls;
};

// For a picture that is so many texels wide, drawn on this quad.
int shrinkageOf(float texels, const Quad& corners);

}  // namespace engine
