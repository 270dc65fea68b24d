#pragma once

#include <string_view>

#include "bake/art/Scope.h"

namespace bake {

/// Works out every ${expression} in a text. A text that is one expression and no more keeps that value's kind.
Value interpolate(std::string_view text, const Scope& scope);

} // namespace bake
