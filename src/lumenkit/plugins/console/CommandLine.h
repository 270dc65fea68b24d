#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/Value.h"

namespace lumenkit {

using Words = std::vector<std::string>;

/// Cuts at blanks and commas; a pair of quotes keeps what lies between them together.
Words splitWords(std::string_view line);

/// `integer` and `unsignedInteger` wrap around at 32 bits.
enum class ParameterType { integer, unsignedInteger, number, text };

host::Value convertWord(const std::string& word, ParameterType type);

} // namespace lumenkit
