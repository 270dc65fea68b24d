/*
 * Cuts a typed line into words and converts one word to the type its parameter declares. Text
 * passes through unchanged, while the numeric types share one reader and the two integer ones then
 * wrap its result. Unreadable input does not throw: it becomes NaN as a number and 0 as an
 * integer.
 */
#include "lumenkit/plugins/console/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lumenkit {

namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr std::string_view wordEnds = " \t\r\n,\"'";

// A blank word reads as 0. Sign and "0x" are removed by hand because std::from_chars takes neither
// a leading plus nor the prefix; "-0x1F" gives -31.
double readNumber(std::string_view word) {
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    if (word.find_first_not_of(blanks) == std::string_view::npos) return 0;
    word = word.substr(0, word.find_last_not_of(blanks) + 1).substr(word.find_first_not_of(blanks));

    const double sign = word.starts_with('-') ? -1 : 1;
    if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
    const bool hexadecimal = word.starts_with("0x") || word.starts_with("0X");
    if (hexadecimal) word.remove_prefix(2);
    const std::string_view admitted = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
    // Keeps out "inf" and "nan", which from_chars would accept, and a second minus as in "--5".
    if (word.starts_with('-') || word.find_first_not_of(admitted) != std::string_view::npos) return notANumber;

    double value = 0;
    const char* end = word.data() + word.size();
    const auto read =
        std::from_chars(word.data(), end, value, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    // The whole word has to be used up, so "1.2.3", where reading stops at the second point, is
    // NaN.
    return read.ec == std::errc{} && read.ptr == end ? sign * value : notANumber;
}

// fmod brings the number within the 64-bit range before the cast wraps it: 4294967297 gives 1, and
// -1 gives 4294967295.
std::uint32_t wrapped(double number) {
    if (!std::isfinite(number)) return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

} // namespace

// A quote without a partner only separates, so don't becomes "don" and "t", whereas an empty pair
// of quotes yields an empty word.
Words splitWords(std::string_view line) {
    Words words;
    while (!line.empty()) {
        const bool quote = line.front() == '"' || line.front() == '\'';
        const std::size_t partner = quote ? line.find(line.front(), 1) : std::string_view::npos;
        const std::size_t length = std::min(line.find_first_of(wordEnds), line.size());
        if (partner != std::string_view::npos) {
            words.emplace_back(line.substr(1, partner - 1));
            line.remove_prefix(partner + 1);
        } else if (length > 0) {
            words.emplace_back(line.substr(0, length));
            line.remove_prefix(length);
        } else {
            line.remove_prefix(1);
        }
    }
    return words;
}

host::Value convertWord(const std::string& word, ParameterType type) {
    switch (type) {
        case ParameterType::integer: return static_cast<std::int32_t>(wrapped(readNumber(word)));
        case ParameterType::unsignedInteger: return wrapped(readNumber(word));
        case ParameterType::number: return readNumber(word);
        case ParameterType::text: break;
    }
    return word;
}

} // namespace lumenkit
