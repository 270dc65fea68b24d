#pragma once

#include <string>
#include <string_view>

namespace services {

/// The name without the spaces of any script around it.
std::string trimmedName(std::string_view name);
/// Whether a name shows as what it is: valid UTF-8 with a letter in it, and nothing that is invisible, unassigned or
/// changes how the text around it shows.
bool usableName(std::string_view name);

} // namespace services
