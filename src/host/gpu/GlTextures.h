#pragma once

#include <memory>
#include <vector>

#include "host/gpu/GlSamplers.h"

namespace host::gpu {

/// Keeps the current context's copies of pages.
class GlTextures {
public:
    explicit GlTextures(GlSampling sampling = GlSampling::detected);
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// True when the driver takes no BGRA pixels, so that shaders must swap red and blue.
    bool swapsChannels() const { return !_takesBgra; }

    /// Binds the page, up to date. False when it has no pixels to draw.
    bool bind(Page& page, bool keepSource);
    /// True when the device holds all of the page as it is now, so that binding it copies nothing.
    bool isCurrent(const Page& page) const;
    /// Copies up to that many more rows of a page that is new to the device; true when all of it is there, or when it
    /// cannot be. What is bound afterwards is left undefined.
    bool uploadRows(Page& page, bool keepSource, int rows);
    /// Sets how the page just bound is sampled.
    void setSmoothing(Page& page, Smoothing smoothing);
    /// Leaves each texture sampled by its own settings, for other drawing in the context.
    void endFrame();
    /// Frees the copies of pages that are gone.
    void collect();
    /// Frees all that the context holds for these copies, but for the copies themselves.
    void destroy();

private:
    struct Copy;

    /// With no pixels, it only makes room for them.
    std::unique_ptr<Copy> makeCopy(Page& page, bool withPixels = true) const;
    void finishUpload(Copy& copy, Page& page, bool keepSource) const;
    unsigned format() const;

    bool _takesBgra;
    bool _takesAnySize;
    int _longestSide = 0;
    GlSamplers _samplers;
    /// Pages may outlive the context, so they leave their textures here instead of deleting them.
    std::shared_ptr<std::vector<unsigned>> _retired = std::make_shared<std::vector<unsigned>>();
};

} // namespace host::gpu
