#pragma once

#include <string>

namespace lumenkit::GUID {

/// A new identifier of 8-4-4-4-12 upper-case hexadecimal digits.
std::string create();

} // namespace lumenkit::GUID
