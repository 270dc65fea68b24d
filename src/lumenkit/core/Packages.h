#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace lumenkit {

/// The folder that the class is declared in, such as "gui.buttons". Empty for a class outside any package.
std::string_view packageOf(std::string_view className);

/// Class names with their packages. The build writes these calls, which run before main: see ListPackages.cmake.
bool listPackages(std::initializer_list<std::pair<const std::string_view, std::string_view>> classes);

} // namespace lumenkit
