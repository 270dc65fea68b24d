#include "faults/Mutator.h"

#include <array>
#include <vector>

namespace faults {
namespace {

constexpr std::size_t longestInput = 1 << 20;

constexpr std::array oddNumbers{"0",          "-1",          "1",          "2",      "7",      "11",    "99",
                                "255",        "4096",        "65536",      "0.5",    "1e-300", "1e9",   "1e308",
                                "2147483647", "-2147483648", "4294967296", "-1e308", "1e19",   "-0.001"};
constexpr std::array oddTexts{"",        " ",   ",",    "nan",  "inf",   "../../x", "%",
                              "%00",     "{}",  "{0}",  "%s%n", "&#x0;", "&amp;",   "#",
                              "\\u0000", "é☃😀", "\xFF", "//",   "'",     "1,,2,",   "file:/x"};
constexpr std::array oddValues{"null", "true", "[]", "{}", "[null]", "[[1]]", "\"\"", "\"x\"", "-1", "{\"a\":{}}"};

struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
};

std::vector<Span> runsOf(const std::string& text, const char* characters) {
    std::vector<Span> runs;
    for (std::size_t at = text.find_first_of(characters); at != text.npos;) {
        const std::size_t end = std::min(text.find_first_not_of(characters, at), text.size());
        runs.push_back({at, end - at});
        at = text.find_first_of(characters, end);
    }
    return runs;
}

std::vector<Span> between(const std::string& text, std::string_view open, char close) {
    std::vector<Span> spans;
    for (std::size_t at = text.find(open); at != text.npos;) {
        const std::size_t start = at + open.size(), end = text.find(close, start);
        if (end == text.npos) break;
        spans.push_back({start, end - start});
        at = text.find(open, open.front() == '\n' ? end : end + 1);
    }
    return spans;
}

void editText(std::string& text, Dice& dice) {
    const auto any = [&](const std::vector<Span>& spans) { return spans.empty() ? Span{} : dice.pick(spans); };
    const auto put = [&](Span span, const std::string& with) { text.replace(span.start, span.length, with); };
    const auto textOf = [&](Span span) { return text.substr(span.start, span.length); };

    const int kind = dice.below(8);
    if (kind < 3) return put(any(runsOf(text, "0123456789")), dice.pick(oddNumbers));
    if (kind == 3 && text.starts_with('{')) return put(any(between(text, "\":", ',')), dice.pick(oddValues));

    const std::vector<Span> spans = kind < 5    ? between(text, "\"", '"')
                                    : kind == 5 ? between(text, ">", '<')
                                    : kind == 6 ? between(text, "\n", '\n')
                                                : runsOf(text, "abcdefghijklmnopqrstuvwxyz_");
    const Span span = any(spans);
    std::string with = dice.oneIn(2) ? textOf(any(spans)) : dice.pick(oddTexts);
    if (dice.oneIn(8)) {
        for (int copies = dice.pick({2, 10, 300}); copies > 0 && with.size() < longestInput; --copies) {
            with += textOf(span);
        }
    }
    put(span, with);
}

void editBytes(std::string& bytes, Dice& dice) {
    // Headers decide the most.
    const std::size_t at = dice.index(dice.oneIn(3) ? std::min<std::size_t>(bytes.size(), 128) : bytes.size());
    const std::size_t length = 1 + dice.index(dice.pick<std::size_t>({1, 4, 64}));
    const char byte = static_cast<char>(dice.oneIn(2) ? dice.below(256) : dice.pick({0, 0x7F, 0x80, 0xFF}));
    switch (dice.below(8)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(at, bytes.substr(dice.index(bytes.size()), length)); break;
        default: bytes.replace(at, length, length, byte);
    }
}

} // namespace

std::string mutate(std::string bytes, Dice& dice) {
    const bool isText = bytes.find('\0') == bytes.npos;
    for (int edits = dice.pick({1, 1, 2, 3, 6}); edits > 0 && bytes.size() < longestInput; --edits) {
        isText && !dice.oneIn(10) ? editText(bytes, dice) : editBytes(bytes, dice);
    }
    return bytes;
}

} // namespace faults
