#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "host/runtime/Signal.h"
#include "lumenkit/core/Dynamic.h"
#include "lumenkit/core/Link.h"

namespace lumenkit {

class lkElement;

/// One argument of a log line, as text.
class LogWord {
public:
    LogWord(const Value& value);
    LogWord(const lkElement& object);
    LogWord(const lkElement* object);
    LogWord(std::nullptr_t) : LogWord(Value()) {}
    template <class T>
    requires std::is_convertible_v<const T&, Value> LogWord(const T& value) : LogWord(Value(value)) {}
    template <class T>
    LogWord(const Link<T>& link) : LogWord(link.get()) {}
    template <class T>
    LogWord(const std::optional<T>& value) : LogWord(value ? LogWord(*value) : LogWord(nullptr)) {}

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

using LogWords = std::initializer_list<LogWord>;

struct LogStyle {
    host::Severity severity = host::Severity::info;
    /// None: the console's own colour.
    std::optional<std::uint32_t> color;
};

/// Where every log line goes: to the host's debug output, and to the console once that listens.
struct LogSink {
    static LogSink& that();

    /// Joins the tag, unless empty, and the words with blanks. Answers the line.
    std::string write(const LogStyle& style, std::string_view tag, LogWords words);
    /// An empty line is dropped.
    void addLine(std::string_view line, const LogStyle& style = {});

    host::Signal<std::string_view, const LogStyle&> lineAdded;
};

} // namespace lumenkit
