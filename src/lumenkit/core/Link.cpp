#include "lumenkit/core/Link.h"

#include "lumenkit/core/TypeInfo.h"

namespace lumenkit {
namespace {
std::vector<std::uint32_t> freeSlots;
}

// Outlives every app: a link kept from an earlier run must stay stale.
std::vector<std::uint32_t> Life::generations;

Life Life::begin() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    Life life;
    life._slot = freeSlots.back();
    life._generation = generations[life._slot];
    freeSlots.pop_back();
    return life;
}

void Life::end() {
    if (!ongoing()) return;
    ++generations[_slot];
    freeSlots.push_back(_slot);
}

EmptyLink::EmptyLink(const std::type_info& link) : std::logic_error("use of an empty " + readableName(link)) {}

} // namespace lumenkit
