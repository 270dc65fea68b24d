/*
 * Cleans and judges names by Unicode character rather than by byte. Both functions check that the
 * text is valid UTF-8 first, because the walk they share decodes without checking.
 */
#include "services/server/Names.h"

#include <glib.h>

namespace services {
namespace {

/// Each character of valid UTF-8 in turn; false to stop.
template <class Visit>
bool eachCharacter(std::string_view text, Visit visit) {
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end; at = g_utf8_next_char(at)) {
        if (!visit(g_utf8_get_char(at), at)) return false;
    }
    return true;
}

bool isSpace(gunichar character) { return g_unichar_type(character) == G_UNICODE_SPACE_SEPARATOR; }

} // namespace

std::string trimmedName(std::string_view name) {
    if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) return std::string(name);
    // A start at the very end means that no visible character was found yet, so a name of spaces
    // alone gives an empty text. For "  Al B " start becomes 2 and stop ends at 6, which keeps the
    // inner space.
    const char* start = name.data() + name.size();
    const char* stop = start;
    eachCharacter(name, [&](gunichar character, const char* at) {
        if (isSpace(character)) return true;
        if (start == name.data() + name.size()) start = at;
        stop = g_utf8_next_char(at);
        return true;
    });
    return std::string(start, stop);
}

bool usableName(std::string_view name) {
    if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) return false;
    // One letter is enough, so "7a" passes while "123" and an empty name do not.
    bool letter = false;
    const bool shown = eachCharacter(name, [&](gunichar character, const char*) {
        const GUnicodeType type = g_unichar_type(character);
        letter = letter || g_unichar_isalpha(character);
        return type != G_UNICODE_CONTROL && type != G_UNICODE_FORMAT && type != G_UNICODE_UNASSIGNED;
    });
    return shown && letter;
}

} // namespace services
