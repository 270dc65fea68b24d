#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/Value.h"

namespace bake {

/// The variables and functions in sight at one place of an art source. It must not outlive the scope around it.
class Scope {
public:
    struct Function {
        std::vector<std::string> parameters;
        std::string body;
    };

    explicit Scope(const Scope* outer = nullptr) : _outer(outer), _depth(outer ? outer->_depth + 1 : 0) {}

    void set(const std::string& name, Value value) { _variables.insert_or_assign(name, std::move(value)); }
    void define(const std::string& name, Function function) { _functions.insert_or_assign(name, std::move(function)); }

    /// A copy that holds the variables of the scopes between this one and `outer` itself, and so can outlive them.
    Scope detachedUpTo(const Scope& outer) const;

    const Value& variable(const std::string& name) const;
    /// Calls a function of the source or, failing that, a built-in one.
    Value call(const std::string& name, const Value::List& arguments) const;

private:
    const Scope* _outer;
    int _depth;
    std::map<std::string, Value> _variables;
    std::map<std::string, Function> _functions;
};

} // namespace bake
