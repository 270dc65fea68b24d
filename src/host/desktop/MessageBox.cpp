#include "host/desktop/MessageBox.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>

namespace host {

bool showMessageBox(const std::string& title, const std::string& text) {
    // Asked to look for a desktop that is not there, SDL's helpers print lines of their own.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL's last resorts have no screen, and would try the desktop's anyway.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool shown = driver != "offscreen" && driver != "dummy" &&
                       SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

} // namespace host
