#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::audio {

/// One line of a score or recipe: a keyword, then plain words and `name=value` options.
/// Options are taken out as they are read, so that whatever is left over is a misspelling.
struct Statement {
    std::filesystem::path file;
    int line = 0;
    std::string keyword;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    [[noreturn]] void fail(const std::string& message) const;

    /// The single word after the keyword.
    const std::string& name() const;
    double number(std::string_view text, double least, double most) const;
    std::optional<std::string> take(const std::string& option);
    double take(const std::string& option, double fallback, double least, double most);
    void rejectOtherOptions() const;
};

/// Skips blank lines and comments, which start at a word that begins with `#`.
std::vector<Statement> readStatements(std::string_view text, const std::filesystem::path& file);

std::vector<std::string> split(std::string_view text, char separator);

} // namespace bake::audio
