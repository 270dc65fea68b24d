#pragma once

#include <string>

namespace host {

/// Shows a problem in a box of the desktop's own, and waits until the player closes it: started from a desktop entry,
/// the game has no other way to say why it ends. Where there is no display it shows nothing and does not wait; the
/// caller writes the same text to standard error for that case. Answers whether the box was shown.
bool showMessageBox(const std::string& title, const std::string& text);

} // namespace host
