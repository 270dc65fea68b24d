#include <cstddef>

#include <GLES2/gl2.h>

#include "host/gpu/Backend.h"
#include "host/gpu/GlProgram.h"
#include "host/gpu/GlTextures.h"
#include "host/gpu/Page.h"

namespace host::gpu {
namespace {

void setBlend(Blend blend) {
    if (blend == Blend::none) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::add: return glBlendFunc(GL_ONE, GL_ONE);
        case Blend::multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// GL counts rows from the bottom.
PixelRect fromBottom(PixelRect rect, const Frame& frame) {
    rect.y = frame.window.height - rect.y - rect.height;
    return rect;
}

void setClip(const Rect& clip, const Frame& frame) {
    const PixelRect& view = frame.viewport;
    const auto column = [&](double x) {
        return view.x + static_cast<int>(std::lround(x * view.width / frame.stage.width));
    };
    const auto row = [&](double y) {
        return view.y + static_cast<int>(std::lround(y * view.height / frame.stage.height));
    };
    const PixelRect pixels{column(clip.x), row(clip.y), column(clip.right()) - column(clip.x),
                           row(clip.bottom()) - row(clip.y)};
    if (pixels == frame.window) return glDisable(GL_SCISSOR_TEST);
    const auto [x, y, width, height] = fromBottom(pixels, frame);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

void clearTo(std::uint32_t rgb) {
    const auto channel = [&](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    glClearColor(channel(16), channel(8), channel(0), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Leaves the clip at the whole stage.
void startFrame(const Frame& frame) {
    const auto [x, y, width, height] = fromBottom(frame.viewport, frame);
    glViewport(x, y, width, height);
    if (frame.viewport != frame.window) {
        glDisable(GL_SCISSOR_TEST);
        clearTo(0x000000);
    }
    setClip({0, 0, frame.stage.width, frame.stage.height}, frame);
    clearTo(frame.clearColor);
}

void pointAttributesAt(std::size_t firstPatch) {
    const auto point = [&](GlAttribute attribute, GLint count, GLenum type, std::size_t offset) {
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(firstPatch * sizeof(Patch) + offset));
    };
    point(positionAttribute, 2, GL_FLOAT, offsetof(Vertex, x));
    point(texCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, u));
    point(colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

std::vector<GLushort> patchIndices() {
    std::vector<GLushort> indices;
    indices.reserve(Batch::mostPatches * 6);
    for (std::size_t first = 0; first < Batch::mostPatches * 4; first += 4) {
        for (const std::size_t corner : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    return indices;
}

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& data, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

class GlBackend final : public Backend {
public:
    GlBackend() {
        glDisable(GL_DITHER);
        glGenBuffers(2, _buffers.data());
        bindBuffers();
        fillBuffer(GL_ELEMENT_ARRAY_BUFFER, patchIndices(), GL_STATIC_DRAW);
    }
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    ~GlBackend() override {
        if (_abandoned) return;
        _textures.collect();
        glDeleteBuffers(2, _buffers.data());
        for (const GlProgram* program : {&_plain, &_textured, &_tinted}) program->destroy();
    }

    bool draws() const override { return true; }
    void upload(Page& page) override { _textures.bind(page, keepsSources); }
    void finish() override { glFinish(); }
    void abandon() override { _abandoned = true; }

    void draw(const Frame& frame) override {
        _textures.collect();
        // Changing a texture in mid-frame would make the driver finish what it has been given so far.
        for (const Batch& batch : frame.batches) {
            if (batch.page) upload(*batch.page);
        }
        startFrame(frame);
        bindBuffers();
        fillBuffer(GL_ARRAY_BUFFER, frame.patches, GL_STREAM_DRAW);
        for (const Batch& batch : frame.batches) drawBatch(batch, frame);
    }

    Bitmap read(int width, int height) override {
        Bitmap bottomUp(width, height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels().data());
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t abgr = bottomUp.at(x, height - 1 - y);
                picture.at(x, y) = 0xFF000000 | (abgr & 0xFF) << 16 | (abgr & 0xFF00) | (abgr >> 16 & 0xFF);
            }
        }
        return picture;
    }

private:
    void bindBuffers() const {
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        for (const auto attribute : {positionAttribute, texCoordAttribute, colorAttribute}) {
            glEnableVertexAttribArray(attribute);
        }
    }

    void drawBatch(const Batch& batch, const Frame& frame) {
        if (batch.page) {
            if (!_textures.bind(*batch.page, keepsSources)) return;
            GlTextures::setSmoothing(*batch.page, batch.smoothing);
        }
        (!batch.page ? _plain : batch.tinted ? _tinted : _textured).use(frame.stage);
        setBlend(batch.blend);
        setClip(batch.clip, frame);
        pointAttributesAt(batch.first);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_SHORT, nullptr);
    }

    /// The bias keeps shrunken text crisp. It also keeps Mesa 22 from a short cut that takes `uv` for `tint`.
    std::string sample() const {
        return std::string("texture2D(page, uv, -0.6)") + (_textures.swapsChannels() ? ".bgra" : "");
    }

    GlTextures _textures;
    // A software driver pays for every instruction at every pixel, so each kind of batch has a program of its own.
    GlProgram _plain{"tint"};
    GlProgram _textured{sample()};
    GlProgram _tinted{sample() + " * tint"};
    std::array<GLuint, 2> _buffers{};
    bool _abandoned = false;
};

} // namespace

std::unique_ptr<Backend> makeGlBackend() { return std::make_unique<GlBackend>(); }

} // namespace host::gpu
