#pragma once

#include <string>
#include <string_view>

namespace host {

/// A byte that is not valid UTF-8, or a zero, becomes the replacement character.
std::u32string fromUtf8(std::string_view bytes);
std::string toUtf8(std::u32string_view text);

/// Whether a restriction such as "a-z0-9" lets the character through. Each "^" switches between admitting and
/// refusing, a restriction that starts with one admits all else, and a backslash takes the next character literally.
bool admits(std::u32string_view restriction, char32_t character);

} // namespace host
