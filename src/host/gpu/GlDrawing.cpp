/*
 * Turns a frame's stage coordinates into GL state: viewport, scissor box, blend factors and vertex
 * pointers. startFrame goes first and clears the window. drawPatches then sets its own blending,
 * clip and pointers for each batch, so it does not depend on what the batch before left behind.
 */
#include "host/gpu/GlDrawing.h"

#include <cstddef>

#include <GLES2/gl2.h>

#include "host/gpu/GlProgram.h"

namespace host::gpu {
namespace {

// The normal factors add the source as it is, so they expect colours already multiplied by their
// alpha.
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
    // In a window 600 high, a rectangle at y 50 that is 100 high starts 450 from the bottom.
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
    // The edges are rounded and the size is their difference, so clips that meet on the stage also
    // meet in pixels. At 1.5 pixels a unit, clips from 0 to 1 and from 1 to 2 cover columns 0 to 2
    // and 2 to 3.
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

// The shared indices start at 0 for each batch, so the pointers are moved to its first patch
// instead. Colour bytes are normalised, 255 becoming 1.0; the floats pass unchanged.
void pointAttributesAt(std::size_t firstPatch) {
    const auto point = [&](GlAttribute attribute, GLint count, GLenum type, std::size_t offset) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
        const auto* start = reinterpret_cast<const void*>(firstPatch * sizeof(Patch) + offset);
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
    };
    point(positionAttribute, 2, GL_FLOAT, offsetof(Vertex, x));
    point(texCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, u));
    point(colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

} // namespace

void startFrame(const Frame& frame) {
    const auto [x, y, width, height] = fromBottom(frame.viewport, frame);
    glViewport(x, y, width, height);
    if (frame.viewport != frame.window) {
        // glClear obeys the scissor test, which the last batch drawn may have left on, and the
        // borders would then keep old pixels.
        glDisable(GL_SCISSOR_TEST);
        clearTo(0x000000);
    }
    setClip({0, 0, frame.stage.width, frame.stage.height}, frame);
    clearTo(frame.clearColor);
}

void drawPatches(const Batch& batch, const Frame& frame) {
    setBlend(batch.blend);
    setClip(batch.clip, frame);
    pointAttributesAt(batch.first);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_SHORT, nullptr);
}

} // namespace host::gpu
