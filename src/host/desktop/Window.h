#pragma once

#include <array>
#include <memory>
#include <string>

#include "host/runtime/Geometry.h"
#include "host/runtime/Input.h"

struct SDL_Cursor;
struct SDL_Window;

namespace host {

/// The game's window, with a current OpenGL ES 2 context.
class Window {
public:
    /// Has the stage's shape, and is as large as suits the screen. Throws when there is no display or no usable GL.
    explicit Window(Size stageSize);

    void show(const std::string& title);
    void raise();
    void present();
    void setCursor(Cursor cursor);

    /// In the units of pointer events, which at high DPI are larger than pixels.
    Size size() const;
    Size pixelSize() const;

private:
    struct Video {
        Video();
        ~Video();
    };
    template <class Handle>
    using Owned = std::unique_ptr<Handle, void (*)(Handle*)>;

    Video _video;
    Owned<SDL_Window> _window;
    Owned<void> _context;
    std::array<Owned<SDL_Cursor>, 3> _cursors;
    Cursor _cursor = Cursor::arrow;
};

} // namespace host
