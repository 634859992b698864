#include "engine/render/Gpu.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr const char* vertexSource = R"(
    attribute vec2 a_position, a_texCoord;
    attribute vec4 a_color;
    uniform vec3 u_view;  // width, height, and which way is up
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        vec2 place = a_position / u_view.xy * 2. - 1.;
        gl_Position = vec4(place.x, place.y * u_view.z, 0., 1.);
        v_texCoord = a_texCoord;
        v_color = a_color;
    })";

constexpr const char* spriteInputs = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    vec4 sampleAt(vec2 offset) { return texture2D(u_texture, v_texCoord + offset); })";

constexpr const char* spriteSource = "void main() { gl_FragColor = sampleAt(vec2(0.)) * v_color; }";

// Four samples do for mipmaps, which would cost memory and a stall when they are made.
constexpr const char* shrunkSource = R"(
    uniform vec2 u_spread;
    void main() {
        vec2 across = vec2(u_spread.x, -u_spread.y);
        gl_FragColor = (sampleAt(u_spread) + sampleAt(-u_spread) + sampleAt(across) + sampleAt(-across)) * .25 * v_color;
    })";

struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    size_t offset;
};
constexpr Attribute attributes[] = {
    {"a_position", 2, GL_FLOAT, offsetof(Batch::Vertex, position)},
    {"a_texCoord", 2, GL_FLOAT, offsetof(Batch::Vertex, inTexture)},
    {"a_color", 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, color)},
};

// In the order of Blend::Factor.
constexpr GLenum glFactors[] = {GL_ZERO,      GL_ONE,      GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA,
                                GL_DST_COLOR, GL_DST_ALPHA};

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linked(const std::string& name, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    for (GLuint i = 0; i < std::size(attributes); ++i) glBindAttribLocation(program, i, attributes[i].name);
    glLinkProgram(program);

    GLint succeeded = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    if (succeeded) return program;

    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    logProblem("shader {}: {}", name, reason);
    glDeleteProgram(program);
    return 0;
}

void clearTo(Color color) {
    const auto [r, g, b, a] = color.premultiplied();
    glClearColor(float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Gpu::Gpu() {
    glGenFramebuffers(1, &framebuffer);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    for (GLuint i = 0; i < std::size(attributes); ++i) {
        const auto* offset = reinterpret_cast<const void*>(attributes[i].offset);  // NOLINT(performance-no-int-to-ptr)
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, attributes[i].type, GL_TRUE, sizeof(Batch::Vertex), offset);
    }
    program("sprite", format("{}{}", spriteInputs, spriteSource).c_str());
    program("shrunk", format("{}{}", spriteInputs, shrunkSource).c_str());
}

Gpu::~Gpu() {
    for (const auto& entry : programs) glDeleteProgram(entry.second);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteFramebuffers(1, &framebuffer);
}

unsigned Gpu::program(const std::string& name, const char* fragmentSource) {
    const auto known = programs.find(name);
    return known != programs.end() ? known->second : programs[name] = linked(name, fragmentSource);
}

void Gpu::drawToWindow(const Batch& batch, const Rect& viewport, const Regions& regions) {
    if (regions.isEmpty()) return;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(int(viewport.x), int(viewport.y), int(viewport.width), int(viewport.height));
    if (regions.whole) {
        clearTo(Color::black);
        const PixelBox all{int(viewport.x), int(viewport.y), int(viewport.width), int(viewport.height)};
        drawWithin(batch, viewport, std::span(&all, 1), true, regions.quads);
    } else {
        drawWithin(batch, viewport, regions.boxes, false, regions.quads);
    }
    // Swapping a window that is not on a screen sends nothing on, and a still screen's frames piled up unrasterized
    // until the next one that was waited for: the title menu's first frame waited 30 ms behind the splash's.
    glFlush();
}

// Each box is drawn as if it were the whole window, by the quads that show in it, in the same order: from the last one
// that hides all of it, or else over black, and with blending only where the pictures can be seen through.
void Gpu::drawWithin(const Batch& batch, const Rect& viewport, std::span<const PixelBox> boxes, bool isCleared,
                     std::span<const PixelBox> quads) {
    // A background's pixels are fetched even where it hides everything, so that what it hides need not be; those under
    // the topmost opaque one are not.
    for (auto call = batch.calls.rbegin(); call != batch.calls.rend(); ++call)
        if (call->coversView && call->paint.texture && call->paint.texture->bind() && call->paint.texture->isOpaque())
            break;
    const Sights sights(batch, viewport, quads);

    upload(batch);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelBox& box : boxes) {
        glScissor(box.x, box.y, box.width, box.height);
        const std::vector<Showing> shown = sights.within(box);
        if (!isCleared && std::ranges::find(shown, Showing::hidesAll) == shown.end()) clearTo(Color::black);
        drawShown(batch, shown);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::drawShown(const Batch& batch, const std::vector<Showing>& shown) {
    const auto blends = [&](int firstVertex) { return shown[size_t(firstVertex / 6)] == Showing::blended; };
    const auto isShown = [&](int firstVertex) { return shown[size_t(firstVertex / 6)] != Showing::nothing; };
    int blending = -1;
    for (const Batch::Call& call : batch.calls) {
        bool isInUse = false;
        const int end = call.first + call.count;
        for (int from = call.first; from < end;) {
            if (!isShown(from)) {
                from += 6;
                continue;
            }
            int to = from + 6;
            while (to < end && isShown(to) && blends(to) == blends(from)) to += 6;
            if (!std::exchange(isInUse, true)) use(call.paint, batch.view, 1);
            if (std::exchange(blending, int(blends(from))) != int(blends(from)))
                blends(from) ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            glDrawArrays(GL_TRIANGLES, from, to - from);
            from = to;
        }
    }
}

void Gpu::drawWholeToWindow(const Batch& batch, const Rect& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(int(viewport.x), int(viewport.y), int(viewport.width), int(viewport.height));
    clearTo(Color::black);
    submit(batch, 1, false);
    glFlush();
}

Image Gpu::readWindow(const Rect& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image(int(viewport.width), int(viewport.height));
    glReadPixels(int(viewport.x), int(viewport.y), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return image;
}

void Gpu::clear(Texture& target, Color color) {
    aimAt(target);
    clearTo(color);
    letGo();
    target.noteDrawnOn();
}

// Upside down as GL sees it, so that a texture drawn into has its top row first like every other.
void Gpu::draw(Texture& target, const Batch& batch) {
    aimAt(target);
    submit(batch, -1);
    letGo();
    target.noteDrawnOn();
}

Image Gpu::read(Texture& target) {
    aimAt(target);
    Image image(int(target.size().x), int(target.size().y));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    letGo();
    return image;
}

void Gpu::finish() { glFinish(); }

// Left attached and unflushed, a drawing into a texture kept the software renderer holding on to that texture and to
// the pictures drawn into it, deleted or not, tens of megabytes over a long play. So a target is attached only while
// it is drawn into or read, and what was drawn into it is sent on at once.
void Gpu::letGo() {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glFlush();
}

void Gpu::aimAt(Texture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.bind(), 0);
    glViewport(0, 0, int(target.size().x), int(target.size().y));
}

void Gpu::upload(const Batch& batch) {
    const auto bytes = GLsizeiptr(batch.vertices.size() * sizeof(Batch::Vertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, batch.vertices.data(), GL_STREAM_DRAW);
}

void Gpu::submit(const Batch& batch, float upwards, bool isCulled) {
    upload(batch);
    // Nothing behind an opaque background need be drawn, nor even uploaded.
    const auto hidesAll = [](const Batch::Call& call) {
        return call.coversView && call.paint.texture->bind() && call.paint.texture->isOpaque();
    };
    const auto cover = isCulled ? std::find_if(batch.calls.rbegin(), batch.calls.rend(), hidesAll) : batch.calls.rend();
    const bool isCovered = cover != batch.calls.rend();
    const auto first = isCovered ? cover.base() - 1 : batch.calls.begin();
    for (auto call = first; call != batch.calls.end(); ++call) {
        if (!call->count) continue;
        if (isCovered && call == first) glDisable(GL_BLEND);
        else glEnable(GL_BLEND);
        use(call->paint, batch.view, upwards);
        glDrawArrays(GL_TRIANGLES, call->first, call->count);
    }
}

unsigned Gpu::programFor(const Batch::Paint& paint) {
    return paint.material && paint.material->program ? paint.material->program
                                                     : programs[paint.shrinkage ? "shrunk" : "sprite"];
}

void Gpu::use(const Batch::Paint& paint, Vec2 view, float upwards) {
    paint.texture->bind();
    glBlendFunc(glFactors[paint.blend.source], glFactors[paint.blend.destination]);

    const GLuint current = programFor(paint);
    const auto uniform = [current](const std::string& name) { return glGetUniformLocation(current, name.c_str()); };
    const Vec2 spread = float(paint.shrinkage) / 4 / paint.texture->size();
    glUseProgram(current);
    glUniform3f(uniform("u_view"), view.x, view.y, upwards);
    if (paint.shrinkage) glUniform2f(uniform("u_spread"), spread.x, spread.y);

    const Material* material = paint.material;
    if (!material) return;

    for (const auto& [name, value] : material->floats) glUniform1f(uniform(name), value);
    for (const auto& [name, matrix] : material->matrices) glUniformMatrix3fv(uniform(name), 1, GL_FALSE, &matrix[0][0]);
}

}  // namespace engine
