/*
 * Translates SDL's events into calls on the stage. Positions go from window units to drawable
 * pixels and then, through the display, to stage coordinates. Mouse movement passes through one
 * method that compares it with the stage's own pointer, and during a drag splits it into short
 * steps. The dragging flag ties press, movement and release together, so that a drag ends exactly
 * once, whether by the button or by a lost focus.
 */
#include "host/desktop/WindowInput.h"

#include <map>

#include <SDL.h>

#include "host/desktop/Window.h"
#include "host/gpu/Display.h"
#include "host/runtime/Host.h"
#include "host/runtime/Stage.h"

namespace host {
namespace {

/// In stage pixels; far less than anything that a drag must not skip.
constexpr double longestDragStep = 6;
// Wheels and touchpads with fine steps report fractions: half a notch turns 1.5 lines.
constexpr double linesPerNotch = 3;

/// 0 for a key that has no code.
unsigned keyCode(const SDL_Keysym& symbol) {
    static const std::map<SDL_Keycode, unsigned> named{{SDLK_ESCAPE, key::back},
                                                       {SDLK_AC_BACK, key::back},
                                                       {SDLK_BACKSPACE, key::backspace},
                                                       {SDLK_TAB, key::tab},
                                                       {SDLK_RETURN, key::enter},
                                                       {SDLK_KP_ENTER, key::enter},
                                                       {SDLK_LSHIFT, key::shift},
                                                       {SDLK_RSHIFT, key::shift},
                                                       {SDLK_LCTRL, key::control},
                                                       {SDLK_RCTRL, key::control},
                                                       {SDLK_LALT, key::alt},
                                                       {SDLK_RALT, key::alt},
                                                       {SDLK_LGUI, key::command},
                                                       {SDLK_RGUI, key::command},
                                                       {SDLK_SPACE, key::space},
                                                       {SDLK_PAGEUP, key::pageUp},
                                                       {SDLK_PAGEDOWN, key::pageDown},
                                                       {SDLK_END, key::end},
                                                       {SDLK_HOME, key::home},
                                                       {SDLK_LEFT, key::left},
                                                       {SDLK_UP, key::up},
                                                       {SDLK_RIGHT, key::right},
                                                       {SDLK_DOWN, key::down},
                                                       {SDLK_DELETE, key::del},
                                                       {SDLK_BACKQUOTE, key::backquote}};
    // Named keys come first. Letters and digits follow by range, and a key that matches neither is
    // judged by its place on the keyboard.
    if (const auto found = named.find(symbol.sym); found != named.end()) return found->second;
    // SDL names letter keys by their small letters, while the codes use capitals: 'c', 99, becomes
    // 'C', 67.
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return 'A' + (symbol.sym - SDLK_a);
    if (symbol.sym >= SDLK_0 && symbol.sym <= SDLK_9) return symbol.sym;
    // On layouts where the key left of the 1 types something else, it still gets a code of its
    // own.
    return symbol.scancode == SDL_SCANCODE_GRAVE ? key::backquoteAlternate : 0;
}

} // namespace

// The connection uses _stage, so _stage must be declared before _copies. From then on, text that
// the stage reports as copied goes to the system's clipboard.
WindowInput::WindowInput(Host& host, const Window& window)
    : _host(host),
      _stage(host.stage()),
      _window(window),
      _copies(_stage.textCopied.connect([](const std::string& text) { SDL_SetClipboardText(text.c_str()); })) {}

void WindowInput::handle(const SDL_Event& event) {
    // SDL gives finger positions as shares of the window: (0.5, 0.25) in a window of 800 by 600 is
    // (400, 150). The lambda runs only for finger events, since other events hold different data
    // in the same union.
    const auto finger = [&] {
        return toStage(event.tfinger.x * _window.size().width, event.tfinger.y * _window.size().height);
    };
    // A mouse position names a whole pixel; its middle is the best guess.
    switch (event.type) {
        case SDL_MOUSEMOTION: return moveTo(toStage(event.motion.x + 0.5, event.motion.y + 0.5));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            _dragging = true;
            return _stage.pressPointer(toStage(event.button.x + 0.5, event.button.y + 0.5));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // The last stretch of the drag is moved through first, since endDrag releases wherever
            // the stage's pointer is.
            moveTo(toStage(event.button.x + 0.5, event.button.y + 0.5));
            return endDrag();
        case SDL_MOUSEWHEEL: return _stage.turnWheel(_stage.pointer(), event.wheel.preciseY * linesPerNotch);
        case SDL_FINGERDOWN: return _stage.beginTouch(static_cast<int>(event.tfinger.fingerId), finger());
        case SDL_FINGERUP: return _stage.endTouch(static_cast<int>(event.tfinger.fingerId), finger());
        case SDL_KEYDOWN: return pressKey(event.key);
        case SDL_KEYUP: return _stage.releaseKey(keyCode(event.key.keysym));
        case SDL_TEXTINPUT: return _stage.inputText(event.text.text);
        case SDL_WINDOWEVENT:
            // A drag may leave the window and come back, so the pointer stays until the button is
            // released.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !_dragging) _stage.leavePointer();
            return;
        default: return;
    }
}

void WindowInput::endDrag() {
    // Clearing the flag first makes a second call harmless: a button release that arrives after
    // the focus was lost releases nothing again.
    if (std::exchange(_dragging, false)) _stage.releasePointer(_stage.pointer());
}

// Window units and pixels differ at high DPI. In a window 800 units and 1600 pixels wide, x =
// 100.5 becomes 201. The sizes are read anew each time, so a resize needs no extra care.
Point WindowInput::toStage(double x, double y) const {
    const Size units = _window.size();
    const Size pixels = _window.pixelSize();
    return _host.gpu().windowToStage({x * pixels.width / units.width, y * pixels.height / units.height});
}

void WindowInput::moveTo(Point position) {
    const Point from = _stage.pointer();
    if (position == from) return;
    // A drag over 20 stage pixels gives ceil(20 / 6) = 4 steps, so the pointer stops at 5, 10 and
    // 15 before the end. Without a drag there is one step and the loop does not run.
    const double steps = _dragging ? std::ceil((position - from).length() / longestDragStep) : 1;
    for (int step = 1; step < steps; ++step) _stage.movePointer(from + (position - from) * (step / steps));
    // The end is passed as it came, not calculated, so that the comparison above can recognise the
    // same position next time.
    _stage.movePointer(position);
}

void WindowInput::pressKey(const SDL_KeyboardEvent& event) {
    const unsigned code = keyCode(event.keysym);
    // Holding Escape must not back out of one screen after another.
    if (code == key::back && event.repeat) return;
    // Pasting depends on the stage's answer to the key press, and works with either control key.
    // The text then takes the same way as typed text.
    if (_stage.pressKey(code) && code == 'V' && (event.keysym.mod & KMOD_CTRL)) {
        // SDL allocates the text, so it must be freed with SDL_free.
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        _stage.inputText(pasted.get());
    }
}

} // namespace host
