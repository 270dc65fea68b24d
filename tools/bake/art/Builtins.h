#pragma once

#include <functional>
#include <map>
#include <string>

#include "bake/art/Value.h"

namespace bake {

struct Builtin {
    std::size_t fewest;
    std::size_t most;
    std::function<Value(const Value::List&)> call;
};

/// The functions that every art source may call; assets/README.md lists them.
const std::map<std::string, Builtin>& builtins();

} // namespace bake
