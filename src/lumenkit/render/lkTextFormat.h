#pragma once

#include <cstdint>
#include <string>

#include "lumenkit/core/Dynamic.h"

namespace lumenkit {

/// The style of a classic text.
struct lkTextFormat {
    std::string font = "_sans";
    /// 0 for a single line; anything else for wrapped lines. It does not size the field.
    double width = 0;
    int size = 11;
    std::uint32_t color = 0;
    /// Whether a single line's field follows the size of its text.
    bool autoSize = true;
    /// Further settings by name, such as {"align", "center"}; nodes/TextSettings.cpp lists them.
    Record extras;

    /// A copy with those settings added or replaced.
    lkTextFormat with(const Record& settings) const {
        lkTextFormat copy = *this;
        for (const auto& [key, value] : settings) copy.extras[key] = value;
        return copy;
    }
};

} // namespace lumenkit
