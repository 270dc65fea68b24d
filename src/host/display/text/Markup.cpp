/*
 * Turns markup into plain text and a list of styled runs over it. parseMarkup() cuts the input at
 * its tags and feeds the pieces in order to a Parser, which appends text and records each run by
 * its position in the text gathered so far. Runs may overlap, and one that is never closed keeps
 * an end of npos.
 */
#include "host/display/text/Markup.h"

#include <algorithm>
#include <charconv>

#include "host/display/text/Characters.h"

namespace host {

namespace {

// Works in one pass, so what an entity yields is not read again: "&amp;lt;" becomes "&lt;" and not
// "<".
std::string unescaped(std::string_view text) {
    static constexpr std::pair<std::string_view, char> entities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string plain;
    while (!text.empty()) {
        const auto* entity = std::ranges::find_if(entities, [&](auto& known) { return text.starts_with(known.first); });
        const bool found = entity != std::end(entities);
        plain += found ? entity->second : text.front();
        text.remove_prefix(found ? entity->first.size() : 1);
    }
    return plain;
}

std::optional<std::uint32_t> colorIn(std::string_view tag) {
    // Without "color" the inner search gives npos, which makes the outer one fail too.
    const std::size_t hash = tag.find('#', tag.find("color"));
    if (hash == std::string_view::npos) return std::nullopt;
    std::uint32_t color = 0;
    std::from_chars(tag.data() + hash + 1, tag.data() + tag.size(), color, 16);
    return color;
}

class Parser {
public:
    void addText(std::string_view text) { _result.text += fromUtf8(unescaped(text)); }

    void addTag(std::string tag) {
        std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return std::tolower(c); });
        // Searching from 1 keeps the slash of "/b", while "br/" is still cut to "br".
        const std::string name = tag.substr(0, tag.find_first_of(" /", 1));
        if (name == "br" || name == "/p") _result.text += '\n';
        if (name == "b" || name == "i" || name == "u" || name == "font") {
            _open.push_back(_result.runs.size());
            _result.runs.push_back(
                {_result.text.size(), std::u32string::npos, colorIn(tag), name == "b", name == "i", name == "u"});
        } else if ((name == "/b" || name == "/i" || name == "/u" || name == "/font") && !_open.empty()) {
            _result.runs[_open.back()].end = _result.text.size();
            _open.pop_back();
        }
    }

    StyledText take() { return std::move(_result); }

private:
    StyledText _result;
    // Indices of the runs still open, innermost last. Pointers would not survive the growth of the
    // vector.
    std::vector<std::size_t> _open;
};

} // namespace

StyledText parseMarkup(std::string_view markup) {
    Parser parser;
    while (true) {
        const std::size_t open = markup.find('<');
        const std::size_t close = markup.find('>', open);
        // Without a "<" this search starts at npos and fails as well, so one test covers both. An
        // unfinished tag stays as text.
        if (close == std::string_view::npos) break;
        parser.addText(markup.substr(0, open));
        parser.addTag(std::string(markup.substr(open + 1, close - open - 1)));
        markup.remove_prefix(close + 1);
    }
    parser.addText(markup);
    return parser.take();
}

} // namespace host
