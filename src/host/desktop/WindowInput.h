#pragma once

#include "host/runtime/Geometry.h"
#include "host/runtime/Signal.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace host {

class Host;
class Stage;
class Window;

/// Turns the window's mouse, touch and keyboard events into the stage's input.
class WindowInput {
public:
    WindowInput(Host& host, const Window& window);

    void handle(const SDL_Event& event);
    /// Lets go of the button where the pointer is.
    void endDrag();

private:
    Point toStage(double x, double y) const;
    void moveTo(Point position);
    void pressKey(const SDL_KeyboardEvent& event);

    Host& _host;
    Stage& _stage;
    const Window& _window;
    Connection _copies;
    bool _dragging = false;
};

} // namespace host
