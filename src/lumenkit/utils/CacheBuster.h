#pragma once

#include <string>
#include <string_view>

namespace lumenkit {

/// The address with a query added that no cache has seen before.
std::string withCacheBuster(std::string_view url);

} // namespace lumenkit
