/*
 * Stores values of any type by name, each with the element that set it, so that an element's
 * entries can be dropped together.
 */
#include "lumenkit/core/GlobalBag.h"

namespace lumenkit {

void GlobalBag::set(std::string_view name, std::any value, const lkElement& owner) {
    // Setting a name again also changes its owner, so the former owner's eraseOwnedBy() leaves it
    // alone.
    _entries.insert_or_assign(std::string(name), Entry{std::move(value), &owner});
}

void GlobalBag::erase(std::string_view name) { _entries.erase(std::string(name)); }

void GlobalBag::eraseOwnedBy(const lkElement& owner) {
    std::erase_if(_entries, [&](const auto& entry) { return entry.second.owner == &owner; });
}

const std::any* GlobalBag::entry(std::string_view name) const {
    const auto found = _entries.find(name);
    return found != _entries.end() ? &found->second.value : nullptr;
}

} // namespace lumenkit
