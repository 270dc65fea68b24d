/*
 * Adds chances and choices to the host's random numbers for the fault tests.
 */
#pragma once

#include <initializer_list>
#include <iterator>

#include "host/runtime/Random.h"

namespace faults {

class Dice : public host::Random {
public:
    using Random::Random;

    bool oneIn(int count) { return below(count) == 0; }
    // An empty count gives 0, which is then no valid index.
    std::size_t index(std::size_t count) { return count == 0 ? 0 : bits() % count; }
    /// The choices must not be empty.
    template <class Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), static_cast<std::ptrdiff_t>(index(std::size(choices))));
    }
    // A braced list can't be deduced as Choices, so it needs this overload, which passes it on
    // under its full type.
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }
};

} // namespace faults
