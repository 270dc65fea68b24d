/*
 * Hashes the time, the device report, a random number and an app-wide counter into an identifier;
 * the counter sets apart seeds made within one millisecond.
 */
#include "lumenkit/utils/GUID.h"

#include <limits>

#include <fmt/format.h>

#include "host/runtime/Crypto.h"
#include "host/runtime/Host.h"
#include "lumenkit/lk.h"

namespace lumenkit::GUID {
namespace {

struct Counter {
    int next = 0;
};

} // namespace

std::string create() {
    const std::string device = Value(host::Host::current().device().report()).toString();
    const double chance = lk::rand(std::numeric_limits<double>::max());
    const std::string seed = fmt::format("{:.0f}{}{}{}", lk::wallMs(), device, chance, perApp<Counter>().next++);

    std::string id = host::toHex(host::sha1(seed)).substr(0, 32);
    // From the back, so that each dash leaves the places still to come unmoved.
    for (const std::size_t place : {20, 16, 12, 8}) id.insert(place, 1, '-');
    return id;
}

} // namespace lumenkit::GUID
