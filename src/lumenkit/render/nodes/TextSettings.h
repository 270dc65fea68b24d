#pragma once

#include "host/display/TextField.h"
#include "lumenkit/core/Dynamic.h"

namespace lumenkit {

/// Anything unknown reads as left.
host::TextAlign alignmentNamed(std::string_view name);

// Each applies one extra key of an `lkTextFormat`, and tells whether it knows the key.
bool applySetting(host::TextStyle& style, std::string_view key, const Value& value);
bool applySetting(host::FieldOptions& options, std::string_view key, const Value& value);
bool applySetting(host::DisplayObject& object, std::string_view key, const Value& value);

} // namespace lumenkit
