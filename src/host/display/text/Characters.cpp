/*
 * Converts text between UTF-8 and one value per character, and tests single characters against a
 * restriction, keeping no state between calls.
 */
#include "host/display/text/Characters.h"

#include <array>

#include <glib.h>

namespace host {

std::u32string fromUtf8(std::string_view bytes) {
    std::u32string text;
    while (!bytes.empty()) {
        const gunichar character = g_utf8_get_char_validated(bytes.data(), static_cast<gssize>(bytes.size()));
        const bool valid = character != 0 && g_unichar_validate(character);
        text += valid ? static_cast<char32_t>(character) : U'\uFFFD';
        // A bad byte is skipped alone, so a broken sequence can give several replacement
        // characters.
        bytes.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    }
    return text;
}

std::string toUtf8(std::u32string_view text) {
    std::string bytes;
    std::array<char, 6> encoded{};
    for (const char32_t character : text) bytes.append(encoded.data(), g_unichar_to_utf8(character, encoded.data()));
    return bytes;
}

// The last range that matches decides. With "^a-z", 'b' starts out admitted, the "^" turns
// admitting off, and the range then refuses it. An empty restriction admits nothing.
bool admits(std::u32string_view restriction, char32_t character) {
    const auto take = [&] {
        if (restriction.size() > 1 && restriction.front() == '\\') restriction.remove_prefix(1);
        const char32_t taken = restriction.front();
        restriction.remove_prefix(1);
        return taken;
    };
    bool admitted = restriction.starts_with('^');
    bool admitting = true;
    while (!restriction.empty()) {
        if (restriction.front() == '^') {
            take();
            admitting = !admitting;
            continue;
        }
        const char32_t first = take();
        char32_t last = first;
        // The size test leaves a "-" at the very end literal, and guarantees the second take() a
        // character to read.
        if (restriction.size() > 1 && restriction.front() == '-') {
            take();
            last = take();
        }
        if (character >= first && character <= last) admitted = admitting;
    }
    return admitted;
}

} // namespace host
