/*
 * Turns each argument of a log line into text, joins the texts behind the tag, and passes the line
 * to the host's output before the `lineAdded` listeners.
 */
#include "lumenkit/core/Log.h"

#include "lumenkit/core/PerApp.h"
#include "lumenkit/core/lkElement.h"

namespace lumenkit {

// An empty list becomes an empty word, which still gets its blank: tag "a" with an empty list and
// "b" gives "a", two blanks, "b".
LogWord::LogWord(const Value& value) : _text(value.isList() && value.list().empty() ? "" : value.toString()) {}
LogWord::LogWord(const lkElement& object) : _text(object.toString()) {}
LogWord::LogWord(const lkElement* object) : _text(object ? object->toString() : "null") {}

LogSink& LogSink::that() { return perApp<LogSink>(); }

std::string LogSink::write(const LogStyle& style, std::string_view tag, LogWords words) {
    std::string line(tag);
    for (bool first = tag.empty(); const LogWord& word : words) {
        if (!std::exchange(first, false)) line += ' ';
        line += word.text();
    }
    addLine(line, style);
    return line;
}

void LogSink::addLine(std::string_view line, const LogStyle& style) {
    if (line.empty()) return;
    host::print(style.severity, line);
    lineAdded.emit(line, style);
}

} // namespace lumenkit
