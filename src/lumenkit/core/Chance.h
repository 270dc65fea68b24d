#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

namespace lumenkit::lk {

/// A real in [0, high) or [low, high), from the host's random source.
double rand(double high = 1);
double rand(double low, double high);
/// A whole number with both ends included.
int irand(int low = 0, int high = 2147483647);
std::uint32_t urand(std::uint32_t low = 0, std::uint32_t high = 4294967295);
bool coinflip();

/// One of the elements, of which there must be some.
template <class Range>
const auto& pick(const Range& range) {
    return std::begin(range)[irand(0, static_cast<int>(std::size(range)) - 1)];
}

// The seeded family repeats its numbers for a seed; without one, it takes a random seed.
void seed(std::optional<std::uint32_t> seed = {});
/// Starts the seeded sequence again.
void reset();
double srandom();
double srand(double high);
double srand(double low, double high);
int sirand(int high);
int sirand(int low, int high);
bool scoinflip();

} // namespace lumenkit::lk
