#pragma once

#include <string_view>

#include "host/display/text/TextStyle.h"

namespace host {

struct StyledText {
    std::u32string text;
    std::vector<TextRun> runs;
};

/// Understands <b>, <i>, <u>, <font color="#RRGGBB">, <br>, <p> and the five XML entities; other tags are dropped.
StyledText parseMarkup(std::string_view markup);

} // namespace host
