/*
 * Chooses texture filters and, where the context has version 3, keeps them in sampler objects
 * bound to unit 0. A bound sampler overrides the texture's own settings, so use and release must
 * pair up around a frame.
 */
#include "host/gpu/GlSamplers.h"

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

namespace host::gpu {
namespace {

/// Sampler objects came with version 3, which a context asked for as version 2 may well be.
bool hasSamplers(GlSampling sampling) {
    if (sampling == GlSampling::byTexture) return false;
    // Only the first digit after the prefix counts: "OpenGL ES 3.2" passes and "OpenGL ES 2.0"
    // does not. A null version becomes empty text and fails too.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    constexpr std::string_view prefix = "OpenGL ES ";
    const std::string_view text = version ? version : "";
    return text.starts_with(prefix) && text.size() > prefix.size() && text[prefix.size()] >= '3' &&
           text[prefix.size()] <= '9';
}

} // namespace

GlFilters filtersFor(bool mipMaps, Smoothing smoothing) {
    const GLint enlarging = smoothing == Smoothing::none ? GL_NEAREST : GL_LINEAR;
    if (mipMaps && smoothing == Smoothing::bilinear) return {enlarging, GL_LINEAR_MIPMAP_NEAREST};
    if (mipMaps && smoothing == Smoothing::trilinear) return {enlarging, GL_LINEAR_MIPMAP_LINEAR};
    return {enlarging, enlarging};
}

GlSamplers::GlSamplers(GlSampling sampling) : _available(hasSamplers(sampling)) {}

void GlSamplers::use(bool mipMaps, bool repeats, Smoothing smoothing) {
    // Two choices of mip maps, two of repeating and three smoothings fill the 12 places; mip maps
    // without repeating at smoothing value 1 give 6 + 0 + 1 = 7. A fourth smoothing would collide
    // with other entries.
    const auto index = (mipMaps ? 6U : 0U) + (repeats ? 3U : 0U) + static_cast<unsigned>(smoothing);
    GLuint& sampler = _samplers.at(index);
    if (sampler == 0) {
        glGenSamplers(1, &sampler);
        const auto [enlarging, shrinking] = filtersFor(mipMaps, smoothing);
        const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, enlarging);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }
    if (std::exchange(_bound, sampler) != sampler) glBindSampler(0, sampler);
}

void GlSamplers::release() {
    if (std::exchange(_bound, 0) != 0) glBindSampler(0, 0);
}

void GlSamplers::destroy() {
    // Unbinding first also resets the remembered name, so a later use binds again.
    release();
    for (GLuint& sampler : _samplers) {
        if (sampler != 0) glDeleteSamplers(1, &sampler);
        sampler = 0;
    }
}

} // namespace host::gpu
