/*
 * Keeps one process-wide table from class name to package, filled by `listPackages` and read by
 * `packageOf`.
 */
#include "lumenkit/core/Packages.h"

#include <map>

namespace lumenkit {
namespace {

// Built on first call, because `listPackages` runs before main, when a namespace-level map might
// not be constructed yet.
std::map<std::string_view, std::string_view>& packagesByClass() {
    static std::map<std::string_view, std::string_view> all;
    return all;
}

} // namespace

std::string_view packageOf(std::string_view className) {
    const auto listed = packagesByClass().find(className);
    return listed != packagesByClass().end() ? listed->second : "";
}

// `insert` keeps the package already listed for a class. The table stores views, so the characters
// must outlive it.
bool listPackages(std::initializer_list<std::pair<const std::string_view, std::string_view>> classes) {
    packagesByClass().insert(classes);
    return true;
}

} // namespace lumenkit
