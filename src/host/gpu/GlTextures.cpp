#include "host/gpu/GlTextures.h"

#include <bit>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "host/gpu/Page.h"

namespace host::gpu {
namespace {

bool hasExtension(std::string_view name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!all) throw std::runtime_error("there is no OpenGL ES context to draw with");
    return std::string_view(all).find(name) != std::string_view::npos;
}

bool isPowerOfTwo(PictureSize size) {
    return std::has_single_bit(static_cast<unsigned>(size.width)) &&
           std::has_single_bit(static_cast<unsigned>(size.height));
}

} // namespace

struct GlTextures::Copy final : DeviceTexture {
    ~Copy() override { retired->push_back(id); }

    std::shared_ptr<std::vector<unsigned>> retired;
    GLuint id = 0;
    bool mipMaps = false;
    std::optional<Smoothing> smoothing;
};

GlTextures::GlTextures()
    : _takesBgra(hasExtension("GL_EXT_texture_format_BGRA8888")), _takesAnySize(hasExtension("GL_OES_texture_npot")) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_longestSide);
}

unsigned GlTextures::format() const { return _takesBgra ? GL_BGRA_EXT : GL_RGBA; }

std::unique_ptr<GlTextures::Copy> GlTextures::makeCopy(Page& page) const {
    const auto [width, height] = page.size();
    if (std::max(width, height) > _longestSide || page.pixels().empty()) return nullptr;

    auto copy = std::make_unique<Copy>();
    copy->retired = _retired;
    glGenTextures(1, &copy->id);
    glBindTexture(GL_TEXTURE_2D, copy->id);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format()), width, height, 0, format(), GL_UNSIGNED_BYTE,
                 page.pixels().pixels().data());

    const bool unrestricted = _takesAnySize || isPowerOfTwo(page.size());
    copy->mipMaps = unrestricted && page.options().mipMaps;
    const GLint wrap = unrestricted && page.options().repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return copy;
}

bool GlTextures::bind(Page& page, bool keepSource) {
    auto* copy = static_cast<Copy*>(page.device.get());
    if (copy && copy->retired == _retired) {
        glBindTexture(GL_TEXTURE_2D, copy->id);
        if (!page.stale()) return true;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page.size().width, page.size().height, format(), GL_UNSIGNED_BYTE,
                        page.pixels().pixels().data());
    } else {
        auto made = makeCopy(page);
        if (!made) return false;
        copy = made.get();
        page.device = std::move(made);
    }
    if (copy->mipMaps) glGenerateMipmap(GL_TEXTURE_2D);
    page.uploaded(keepSource);
    return true;
}

void GlTextures::setSmoothing(Page& page, Smoothing smoothing) {
    auto& copy = static_cast<Copy&>(*page.device);
    if (std::exchange(copy.smoothing, smoothing) == smoothing) return;
    const GLint enlarging = smoothing == Smoothing::none ? GL_NEAREST : GL_LINEAR;
    GLint shrinking = enlarging;
    if (copy.mipMaps && smoothing == Smoothing::bilinear) shrinking = GL_LINEAR_MIPMAP_NEAREST;
    if (copy.mipMaps && smoothing == Smoothing::trilinear) shrinking = GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
}

void GlTextures::collect() {
    if (_retired->empty()) return;
    glDeleteTextures(static_cast<GLsizei>(_retired->size()), _retired->data());
    _retired->clear();
}

} // namespace host::gpu
