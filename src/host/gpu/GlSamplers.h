#pragma once

#include <array>

#include "host/gpu/Backend.h"
#include "host/gpu/Mesh.h"

namespace host::gpu {

struct GlFilters {
    int enlarging, shrinking;
};

/// The texture filters that draw a smoothing.
GlFilters filtersFor(bool mipMaps, Smoothing smoothing);

/// Sampler objects, which keep how textures are read apart from the textures, on a device that has them.
class GlSamplers {
public:
    explicit GlSamplers(GlSampling sampling);
    GlSamplers(const GlSamplers&) = delete;
    GlSamplers& operator=(const GlSamplers&) = delete;

    /// False on a device without them, where textures must be read by their own settings.
    bool available() const { return _available; }
    /// Sets how the texture bound to the first unit is read. Each sampler is made when first needed.
    void use(bool mipMaps, bool repeats, Smoothing smoothing);
    /// Leaves each texture read by its own settings, for other drawing in the context.
    void release();
    /// Deletes the samplers, while the context is still current.
    void destroy();

private:
    bool _available;
    /// By mipmaps, repeating and smoothing.
    std::array<unsigned, 12> _samplers{};
    unsigned _bound = 0;
};

} // namespace host::gpu
