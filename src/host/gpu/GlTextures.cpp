/*
 * Keeps a GL texture for each page that is drawn, held by the page itself as its device copy. A
 * copy is filled at once by bind, or band by band by uploadRows, and both end in finishUpload,
 * which adds the mip levels and tells the page. Copies share a list of retired names with the
 * GlTextures that made them; collect deletes what is on it. That shared pointer also tells whether
 * a copy belongs to this object or to another one.
 */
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

// Without pixels this only makes room for the level, whose content is undefined until rows are
// copied in.
void setLevel(int level, const Bitmap& pixels, GLenum format, bool withPixels = true) {
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), pixels.width(), pixels.height(), 0, format,
                 GL_UNSIGNED_BYTE, withPixels ? pixels.pixels().data() : nullptr);
}

} // namespace

struct GlTextures::Copy final : DeviceTexture {
    // A page may let go of its copy at any time, so no GL call is made here: the name waits for
    // collect. Sharing the list keeps it alive even if the GlTextures goes first.
    ~Copy() override { retired->push_back(id); }

    std::shared_ptr<std::vector<unsigned>> retired;
    GLuint id = 0;
    bool mipMaps = false;
    bool repeats = false;
    /// Those copied so far, from the top.
    int rows = 0;
    // Empty until first set, so that the first setSmoothing on a copy always reaches GL.
    std::optional<Smoothing> smoothing;
};

GlTextures::GlTextures(GlSampling sampling)
    : _takesBgra(hasExtension("GL_EXT_texture_format_BGRA8888")),
      _takesAnySize(hasExtension("GL_OES_texture_npot")),
      _samplers(sampling) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_longestSide);
}

unsigned GlTextures::format() const { return _takesBgra ? GL_BGRA_EXT : GL_RGBA; }

std::unique_ptr<GlTextures::Copy> GlTextures::makeCopy(Page& page, bool withPixels) const {
    const auto [width, height] = page.size();
    if (std::max(width, height) > _longestSide || page.pixels().empty()) return nullptr;

    auto copy = std::make_unique<Copy>();
    copy->retired = _retired;
    glGenTextures(1, &copy->id);
    glBindTexture(GL_TEXTURE_2D, copy->id);
    // Plain ES 2 can sample a texture whose sides are not powers of two only when it is clamped
    // and has no mip maps. Without the extension, a 300 by 256 page therefore gets neither,
    // whatever its options ask for.
    const bool unrestricted = _takesAnySize || isPowerOfTwo(page.size());
    copy->mipMaps = unrestricted && page.options().mipMaps;
    copy->repeats = unrestricted && page.options().repeat;
    const GLint wrap = copy->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Before the pixels, so that the driver knows how many levels to make room for.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, copy->mipMaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    setLevel(0, page.pixels(), format(), withPixels);
    if (withPixels) copy->rows = height;
    return copy;
}

bool GlTextures::bind(Page& page, bool keepSource) {
    auto* copy = static_cast<Copy*>(page.device.get());
    // A copy made by another GlTextures has a name that means nothing here, so it is replaced.
    if (copy && copy->retired == _retired) {
        glBindTexture(GL_TEXTURE_2D, copy->id);
        const auto [width, height] = page.size();
        if (!page.stale() && copy->rows == height) return true;
        // A copy that is whole takes only the rows that changed.
        const Page::Rows rows = copy->rows == height ? page.staleRows() : Page::Rows{0, height};
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, width, rows.count, format(), GL_UNSIGNED_BYTE,
                        page.pixels().pixels().data() + static_cast<std::ptrdiff_t>(rows.first) * width);
        copy->rows = height;
    } else {
        auto made = makeCopy(page);
        if (!made) return false;
        copy = made.get();
        page.device = std::move(made);
    }
    finishUpload(*copy, page, keepSource);
    return true;
}

bool GlTextures::isCurrent(const Page& page) const {
    const auto* copy = static_cast<const Copy*>(page.device.get());
    return copy && copy->retired == _retired && !page.stale() && copy->rows == page.size().height;
}

// True means that no more bands are needed, which includes a page the device cannot take, so that
// a caller does not keep trying. The first call makes room for the whole page before it copies a
// band.
bool GlTextures::uploadRows(Page& page, bool keepSource, int rows) {
    auto* copy = static_cast<Copy*>(page.device.get());
    const auto [width, height] = page.size();
    if (copy && copy->retired == _retired) {
        if (copy->rows == height) return true;
        glBindTexture(GL_TEXTURE_2D, copy->id);
    } else {
        auto made = makeCopy(page, false);
        if (!made) return true;
        copy = made.get();
        page.device = std::move(made);
    }
    // The last band may be shorter: a page 100 high sent 64 rows at a time takes 64 and then 36.
    const int count = std::min(rows, height - copy->rows);
    const std::uint32_t* from = page.pixels().pixels().data() + static_cast<std::ptrdiff_t>(copy->rows) * width;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, copy->rows, width, count, format(), GL_UNSIGNED_BYTE, from);
    copy->rows += count;
    if (copy->rows < height) return false;
    finishUpload(*copy, page, keepSource);
    return true;
}

// Works on the texture that is bound, so callers must have bound this copy. It runs only once all
// rows of level 0 are there.
void GlTextures::finishUpload(Copy& copy, Page& page, bool keepSource) const {
    // Made by us, as a software driver would compile programs to make them, which takes far longer.
    if (copy.mipMaps) {
        int level = 0;
        for (const Bitmap& below : page.levelsBelow()) setLevel(++level, below, format());
    }
    page.uploaded(keepSource);
}

void GlTextures::setSmoothing(Page& page, Smoothing smoothing) {
    // Needs a copy, so bind must have returned true for this page; without samplers, the page's
    // texture must also still be bound, since glTexParameteri changes the bound one.
    auto& copy = static_cast<Copy&>(*page.device);
    if (_samplers.available()) return _samplers.use(copy.mipMaps, copy.repeats, smoothing);
    if (std::exchange(copy.smoothing, smoothing) == smoothing) return;
    const auto [enlarging, shrinking] = filtersFor(copy.mipMaps, smoothing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
}

void GlTextures::endFrame() { _samplers.release(); }

void GlTextures::destroy() {
    collect();
    _samplers.destroy();
}

// Needs the context current. The names are cleared after deletion, as GL may hand them out again
// and a second delete would then hit a new texture.
void GlTextures::collect() {
    if (_retired->empty()) return;
    glDeleteTextures(static_cast<GLsizei>(_retired->size()), _retired->data());
    _retired->clear();
}

} // namespace host::gpu
