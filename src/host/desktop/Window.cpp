/*
 * Sets up SDL's video, a window and its OpenGL ES 2 context, and turns each failure into an
 * exception with a readable reason. The members depend on each other in the order of their
 * declaration: video, window, context, cursors. They are destroyed in reverse, so SDL shuts down
 * last. The window is created hidden, and appears only when show has given it a title.
 */
#include "host/desktop/Window.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

namespace host {
namespace {

/// Leaves room for the title bar, and a little air.
constexpr double shareOfScreen = 0.9;
constexpr int smallestSide = 120;

// Wrapped directly around each creating call, so that SDL_GetError still holds the reason of that
// call.
template <class Handle>
Handle* needGl(Handle* handle) {
    if (!handle) throw std::runtime_error(fmt::format("no usable OpenGL ES 2 ({})", SDL_GetError()));
    return handle;
}

SDL_Window* createWindow(Size stage) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    double scale = 1;
    // A stage of 800 by 600 on a usable area of 1920 by 1040 gets 0.9 * min(2.4, 1.73) = 1.56, so
    // a window of 1248 by 936. A stage of 1000 by 800 gets 1.17, which becomes 1. If the area is
    // unknown, the scale stays 1.
    if (SDL_Rect room{}; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        scale = shareOfScreen * std::min(room.w / stage.width, room.h / stage.height);
        // Where the stage fits as it is, and would not look lost, pixel for pixel is sharpest.
        if (scale > 1 && scale < 1.25) scale = 1;
    }
    return SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(std::lround(stage.width * scale)),
                            static_cast<int>(std::lround(stage.height * scale)),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

// Neither side is ever below 1, because callers divide by these sizes.
Size measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    return {std::max(1.0, 1.0 * width), std::max(1.0, 1.0 * height)};
}

} // namespace

// Hints and environment must be in place before SDL_Init, which chooses the driver by them.
Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The same way to GL on every display system.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Without a usable driver, its warnings would bury the one line that says so.
    setenv("EGL_LOG_LEVEL", "fatal", 0);

    std::string problem;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        problem = SDL_GetError();
    } else if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // SDL's last resort would run the game where nobody can see it.
        problem = "no X11 or Wayland session";
    }
    if (problem.empty()) return;
    // The destructor does not run for an object whose constructor throws, so SDL is shut down
    // here.
    SDL_Quit();
    throw std::runtime_error(fmt::format("no display to open a window on ({})", problem));
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(Size stageSize)
    : _window(needGl(createWindow(stageSize)), SDL_DestroyWindow),
      _context(needGl(SDL_GL_CreateContext(_window.get())), SDL_GL_DeleteContext),
      _cursors{{{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW), SDL_FreeCursor},
                {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor},
                {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM), SDL_FreeCursor}}} {
    SDL_SetWindowMinimumSize(_window.get(), smallestSide, smallestSide);
    // Presenting then waits for the screen's refresh, where the driver allows it.
    SDL_GL_SetSwapInterval(1);
}

void Window::show(const std::string& title) {
    SDL_SetWindowTitle(_window.get(), title.c_str());
    SDL_ShowWindow(_window.get());
}

void Window::raise() {
    // Raising alone does not bring back a minimized window.
    SDL_RestoreWindow(_window.get());
    SDL_RaiseWindow(_window.get());
}

void Window::present() { SDL_GL_SwapWindow(_window.get()); }

void Window::setCursor(Cursor cursor) {
    // The cursor's value is the index, so the array in the constructor must keep the order of the
    // enum. SDL is called only when the cursor changes.
    if (std::exchange(_cursor, cursor) != cursor) SDL_SetCursor(_cursors[static_cast<std::size_t>(cursor)].get());
}

Size Window::size() const { return measure(_window.get(), SDL_GetWindowSize); }

Size Window::pixelSize() const { return measure(_window.get(), SDL_GL_GetDrawableSize); }

} // namespace host
