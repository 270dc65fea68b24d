#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/runtime/Value.h"

namespace host {

/// Lists and records nested deeper than this are refused, so that outside data cannot exhaust the stack.
inline constexpr int maxJsonDepth = 64;

/// Nothing for malformed text; `error` then says why.
std::optional<Value> parseJson(std::string_view text, std::string* error = nullptr);

/// One line of JSON. References, numbers that are not finite and whatever lies too deep become null.
std::string toJson(const Value& value);

} // namespace host
