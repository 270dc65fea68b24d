#pragma once

#include <string_view>

namespace game {

/// Opens, in the system's browser, the address that the build settings hold under that name. They may hold none.
void openWebPage(std::string_view settingName);

} // namespace game
