/*
 * Stacks the teardown steps and runs them last in, first out.
 */
#include "lumenkit/core/PerApp.h"

#include <vector>

namespace lumenkit::detail {
namespace {
std::vector<void (*)()> steps;
}

void atTeardown(void (*step)()) { steps.push_back(step); }

void tearDown() {
    while (!steps.empty()) {
        // Popped before it runs, since a step may add another, which this loop then runs too.
        const auto step = steps.back();
        steps.pop_back();
        step();
    }
}

} // namespace lumenkit::detail
