/*
 * Opens an OpenGL ES 2 context on an EGL pixel buffer, with no window system. The constructor
 * chooses a configuration, creates surface and context and makes them current; release() undoes
 * this for the destructor and for a constructor that fails. All contexts share one display.
 */
#include "host/headless/OffscreenContext.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

namespace host {
namespace {

/// Never terminated: loading the driver is the slow part, and a process may go through many contexts.
EGLDisplay display() {
    static const EGLDisplay shared = [] {
        EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        eglInitialize(opened, nullptr, nullptr);
        return opened;
    }();
    return shared;
}

} // namespace

OffscreenContext::OffscreenContext(int width, int height) {
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    // The call can succeed without a match, hence the look at the count.
    if (eglChooseConfig(display(), wanted, &config, 1, &found) && found > 0) {
        _surface = eglCreatePbufferSurface(display(), config, size);
        _context = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    }
    // Without a configuration both handles are still null, so this one test covers every failed
    // step.
    if (!_surface || !_context || !eglMakeCurrent(display(), _surface, _surface, _context)) {
        // Read before release(), whose own EGL calls would overwrite the error.
        const EGLint error = eglGetError();
        // A constructor that throws gets no destructor call, so what was created is released here.
        release();
        throw std::runtime_error(fmt::format("no offscreen OpenGL ES 2 context (EGL error {:#x})", error));
    }
}

OffscreenContext::~OffscreenContext() { release(); }

void OffscreenContext::release() {
    // EGL puts off destroying what is still current, so the context is detached first.
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_context) eglDestroyContext(display(), _context);
    if (_surface) eglDestroySurface(display(), _surface);
}

} // namespace host
