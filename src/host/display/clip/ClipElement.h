#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/runtime/Xml.h"

namespace host::clip {

using Variables = std::map<std::string, std::string, std::less<>>;

/// An element's attributes with their `$variables` filled in. Each is taken once, so a misspelt one is left over.
class ClipElement {
public:
    ClipElement(const Xml& xml, const Variables& variables);

    std::optional<std::string> take(std::string_view name);
    std::string require(std::string_view name);
    double number(std::string_view name, double fallback);
    bool flag(std::string_view name);

    Variables takeRest();
    /// Throws if an attribute has not been taken.
    void expectNoMore() const;

    /// The length of all the values together.
    std::size_t size() const { return _size; }

private:
    Variables _attributes;
    std::size_t _size = 0;
};

} // namespace host::clip
