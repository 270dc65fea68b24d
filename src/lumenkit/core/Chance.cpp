/*
 * Draws random numbers from two sources. The plain functions ask the current host's generator,
 * while the seeded ones step a generator kept per app, whose sequence depends on the seed alone.
 * Both scale a chance between 0 and 1 to the range wanted.
 */
#include "lumenkit/core/Chance.h"

#include <cmath>

#include "host/runtime/Host.h"
#include "host/runtime/Random.h"
#include "lumenkit/core/PerApp.h"

namespace lumenkit::lk {
namespace {

struct SeededGenerator {
    std::optional<std::uint32_t> seed;
    std::uint64_t current = 0;
};

double uniform() { return host::Host::current().random().next(); }

// The 1 makes `high` reachable: for 1 to 6, a chance of 0.99 gives floor(5.94) + 1 = 6. The chance
// must stay below 1, or the result would pass `high`.
double wholeBetween(double chance, double low, double high) { return std::floor(chance * (1 + high - low)) + low; }

} // namespace

double rand(double high) { return uniform() * high; }
double rand(double low, double high) { return uniform() * (high - low) + low; }
int irand(int low, int high) { return static_cast<int>(wholeBetween(uniform(), low, high)); }
std::uint32_t urand(std::uint32_t low, std::uint32_t high) {
    return static_cast<std::uint32_t>(wholeBetween(uniform(), low, high));
}
bool coinflip() { return uniform() < 0.5; }

void seed(std::optional<std::uint32_t> seed) {
    perApp<SeededGenerator>().seed = seed ? *seed : urand(0, 16777214);
    reset();
}

void reset() {
    auto& generator = perApp<SeededGenerator>();
    generator.current = generator.seed.value_or(0);
}

double srandom() {
    // Park and Miller's minimal standard generator.
    constexpr std::uint64_t modulus = 2147483647;
    auto& generator = perApp<SeededGenerator>();
    if (!generator.seed) seed();
    // The product needs 64 bits, as it can far exceed 32. A seed of 1 steps to 16807, which gives
    // about 0.0000078.
    generator.current = generator.current * 16807 % modulus;
    return static_cast<double>(generator.current) / modulus + 2.33e-10;
}

double srand(double high) { return srand(0, high); }
double srand(double low, double high) { return srandom() * (high - low) + low; }
int sirand(int high) { return sirand(0, high); }
int sirand(int low, int high) { return static_cast<int>(wholeBetween(srandom(), low, high)); }
bool scoinflip() { return srandom() < 0.5; }

} // namespace lumenkit::lk
