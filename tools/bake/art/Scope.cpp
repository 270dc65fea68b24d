/*
 * Looks up variables and functions by walking from the innermost scope outward, so inner names
 * hide outer ones. A call to a function of the source interpolates its body in a new scope that
 * holds the arguments.
 */
#include "bake/art/Scope.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bake/art/Builtins.h"
#include "bake/art/Expression.h"

namespace bake {
namespace {

constexpr int deepestCall = 200;

void checkCount(const std::string& name, std::size_t given, std::size_t fewest, std::size_t most) {
    if (given < fewest) throw std::runtime_error(fmt::format("too few arguments for {}()", name));
    if (given > most) throw std::runtime_error(fmt::format("too many arguments for {}()", name));
}

} // namespace

// The outer scope must be on the chain of this one, or the walk runs off its end. Inner variables
// go in first and insert does not replace, so they win. Functions are not copied.
Scope Scope::detachedUpTo(const Scope& outer) const {
    Scope copy(&outer);
    for (const Scope* scope = this; scope != &outer; scope = scope->_outer) {
        copy._variables.insert(scope->_variables.begin(), scope->_variables.end());
    }
    return copy;
}

const Value& Scope::variable(const std::string& name) const {
    for (const Scope* scope = this; scope; scope = scope->_outer) {
        if (const auto found = scope->_variables.find(name); found != scope->_variables.end()) return found->second;
    }
    throw std::runtime_error(fmt::format("unknown variable '{}'", name));
}

Value Scope::call(const std::string& name, const Value::List& arguments) const {
    for (const Scope* scope = this; scope; scope = scope->_outer) {
        const auto found = scope->_functions.find(name);
        if (found == scope->_functions.end()) continue;
        const auto& [parameters, body] = found->second;
        checkCount(name, arguments.size(), parameters.size(), parameters.size());
        // Depth counts every nested scope, loops and branches included; each call adds at least
        // one, so endless recursion ends here.
        if (_depth > deepestCall) throw std::runtime_error(fmt::format("{}() calls itself without end", name));
        // The body runs inside the caller's scope, not the one that defined the function, so it
        // sees the caller's variables.
        Scope inner(this);
        for (std::size_t i = 0; i < parameters.size(); ++i) inner.set(parameters[i], arguments[i]);
        return interpolate(body, inner);
    }
    // Reached only when no scope has the name, so a source function can replace a built-in one.
    const auto found = builtins().find(name);
    if (found == builtins().end()) throw std::runtime_error(fmt::format("unknown function '{}'", name));
    checkCount(name, arguments.size(), found->second.fewest, found->second.most);
    return found->second.call(arguments);
}

} // namespace bake
