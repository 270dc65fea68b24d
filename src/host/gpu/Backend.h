#pragma once

#include <memory>

#include "host/gpu/Frame.h"
#include "host/runtime/Bitmap.h"

namespace host::gpu {

/// What turns frames into pixels.
class Backend {
public:
    virtual ~Backend() = default;

    /// False when nothing is ever shown, so that pictures need no decoding and frames no batching.
    virtual bool draws() const = 0;
    /// Brings the device's copy of the page up to date; drawing does so too.
    virtual void upload(Page& page) = 0;
    /// Copies up to that many more rows of a page that is new to the device; true when all of it is there.
    virtual bool uploadRows(Page& page, int /*rows*/) {
        upload(page);
        return true;
    }
    virtual void draw(const Frame& frame) = 0;
    /// Waits until all that was asked for has been drawn.
    virtual void finish() = 0;
    /// The window's pixels, all opaque.
    virtual Bitmap read(int width, int height) = 0;
    /// The context is lost, and what was made in it must not be deleted in the next one.
    virtual void abandon() = 0;

    /// Pages keep what it takes to upload them to a later backend.
    bool keepsSources = false;
};

/// Draws nothing, and needs no graphics context.
std::unique_ptr<Backend> makeNullBackend();
/// How pages are sampled. Where the device allows, that is kept apart from the pages: changing a texture's own
/// filter makes a driver check the whole texture again, which costs more than drawing a small batch.
enum class GlSampling { detected, byTexture };

/// Draws into the current OpenGL ES 2 context, which must stay current and outlive it. Throws when that is unusable.
std::unique_ptr<Backend> makeGlBackend(GlSampling sampling = GlSampling::detected);

} // namespace host::gpu
