/*
 * Draws finished frames through OpenGL ES 2, with one draw call for each batch whose page can be
 * bound. A draw first deletes retired textures and brings the frame's pages up to date, then
 * clears the window, fills the vertex buffer and walks the batches in order. Textures and their
 * filters are left to GlTextures, clips and blending to GlDrawing, while the shader is chosen
 * here. The context must be current for all of this; after abandon, the destructor deletes no GL
 * objects.
 */
#include <GLES2/gl2.h>

#include "host/gpu/Backend.h"
#include "host/gpu/GlDrawing.h"
#include "host/gpu/GlProgram.h"
#include "host/gpu/GlTextures.h"
#include "host/gpu/Page.h"

namespace host::gpu {
namespace {

// A patch has four vertices and becomes two triangles that share the edge between corners 1 and 2:
// patch 1 gives 4, 5, 6, 5, 7, 6. The last patch ends at vertex 16383 * 4 + 3 = 65535, the largest
// GLushort, so a higher limit would wrap round.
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
    explicit GlBackend(GlSampling sampling) : _textures(sampling) {
        glDisable(GL_DITHER);
        glGenBuffers(2, _buffers.data());
        bindBuffers();
        // Filled once, as the indices count from a batch's own first patch and so suit every
        // frame.
        fillBuffer(GL_ELEMENT_ARRAY_BUFFER, patchIndices(), GL_STATIC_DRAW);
    }
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    ~GlBackend() override {
        if (_abandoned) return;
        _textures.destroy();
        glDeleteBuffers(2, _buffers.data());
        for (const GlProgram* program : {&_plain, &_textured, &_tinted, &_crisp, &_crispUntinted}) program->destroy();
    }

    bool draws() const override { return true; }
    void upload(Page& page) override { _textures.bind(page, keepsSources); }
    bool uploadRows(Page& page, int rows) override { return _textures.uploadRows(page, keepsSources, rows); }
    void finish() override { glFinish(); }
    void abandon() override { _abandoned = true; }

    void draw(const Frame& frame) override {
        _textures.collect();
        // Changing a texture in mid-frame would make the driver finish what it has been given so far.
        for (const Batch& batch : frame.batches) {
            if (batch.page && !_textures.isCurrent(*batch.page)) upload(*batch.page);
        }
        startFrame(frame);
        // Both the buffer fill and the attribute pointers act on whatever buffer is bound at that
        // moment.
        bindBuffers();
        fillBuffer(GL_ARRAY_BUFFER, frame.patches, GL_STREAM_DRAW);
        for (const Batch& batch : frame.batches) drawBatch(batch, frame);
        _textures.endFrame();
    }

    Bitmap read(int width, int height) override {
        Bitmap bottomUp(width, height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels().data());
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // GL gives the bytes as R, G, B, A, which a little-endian word holds as ABGR, so
                // red and blue change places and alpha is forced to opaque: 0xFF0000FF, a red
                // pixel, becomes 0xFFFF0000.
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
            // A page that is empty or too large for the device has no texture, so its batch is
            // left out.
            if (!_textures.bind(*batch.page, keepsSources)) return;
            _textures.setSmoothing(*batch.page, batch.smoothing);
        }
        programFor(batch).use(frame.stage);
        drawPatches(batch, frame);
    }

    GlProgram& programFor(const Batch& batch) {
        if (!batch.page) return _plain;
        if (batch.page->options().mipMaps) return batch.tinted ? _crisp : _crispUntinted;
        return batch.tinted ? _tinted : _textured;
    }

    std::string sample(const std::string& bias = "") const {
        return "texture2D(page, uv" + bias + ")" + (_textures.swapsChannels() ? ".bgra" : "");
    }

    // Must stay declared before the programs, whose initialisers call sample(), which asks it
    // about the channel order.
    GlTextures _textures;
    // A software driver pays for every instruction at every pixel, so each kind of batch has a program of its own.
    GlProgram _plain{"tint"};
    GlProgram _textured{sample()};
    GlProgram _tinted{sample() + " * tint"};
    /// The bias keeps shrunken text crisp, but halves a software driver's speed.
    GlProgram _crisp{sample(", -0.6") + " * tint"};
    GlProgram _crispUntinted{sample(", -0.6")};
    std::array<GLuint, 2> _buffers{};
    bool _abandoned = false;
};

} // namespace

std::unique_ptr<Backend> makeGlBackend(GlSampling sampling) { return std::make_unique<GlBackend>(sampling); }

} // namespace host::gpu
