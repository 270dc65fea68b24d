/*
 * Cuts a text into statements, one for each line that holds any, and hands out their options as
 * checked values. Errors carry the file and line of the statement. Taking an option removes it, so
 * the check for leftovers has to follow the last take.
 */
#include "bake/audio/Statement.h"

#include <charconv>
#include <sstream>

#include "bake/SourceError.h"

namespace bake::audio {

void Statement::fail(const std::string& message) const { throw SourceError(file, line, message); }

const std::string& Statement::name() const {
    if (words.size() != 1) fail(fmt::format("'{}' takes one name", keyword));
    return words.front();
}

double Statement::number(std::string_view text, double least, double most) const {
    double value = 0;
    auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up, so `6x` fails. The range test is negated so that `nan`,
    // which compares false with everything, fails as well.
    if (error != std::errc{} || end != text.end() || !(value >= least && value <= most))
        fail(fmt::format("'{}' is not a number from {} to {}", text, least, most));
    return value;
}

std::optional<std::string> Statement::take(const std::string& option) {
    auto entry = options.extract(option);
    if (!entry) return std::nullopt;
    return entry.mapped();
}

double Statement::take(const std::string& option, double fallback, double least, double most) {
    auto text = take(option);
    // The fallback is not checked against the range, so it may lie outside it as a mark for a
    // missing option.
    return text ? number(*text, least, most) : fallback;
}

void Statement::rejectOtherOptions() const {
    if (!options.empty()) fail(fmt::format("'{}' has no option '{}'", keyword, options.begin()->first));
}

std::vector<Statement> readStatements(std::string_view text, const std::filesystem::path& file) {
    std::vector<Statement> statements;
    int line = 0;
    for (const std::string& content : split(text, '\n')) {
        // Counts blank lines and comments too, so that errors name the right line.
        Statement statement{.file = file, .line = ++line};
        std::istringstream words(content);
        // Only a `#` at the start of a word begins a comment; `c#4` is an ordinary word.
        for (std::string word; words >> word && !word.starts_with('#');) {
            // The first word is the keyword even if it has a `=`. Later words are cut at their
            // first `=`, so `a=b=c` sets `a` to `b=c`. The last of several equal options counts.
            if (statement.keyword.empty())
                statement.keyword = word;
            else if (size_t equals = word.find('='); equals != std::string::npos)
                statement.options[word.substr(0, equals)] = word.substr(equals + 1);
            else
                statement.words.push_back(word);
        }
        if (!statement.keyword.empty()) statements.push_back(std::move(statement));
    }
    return statements;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // There is always at least one piece, and neighbouring separators leave an empty one: `1,,2`
    // gives three.
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

} // namespace bake::audio
