/*
 * Adds a parameter made of the clock and a random number, joined by `&` when the address already
 * has a query.
 */
#include "lumenkit/utils/CacheBuster.h"

#include <fmt/format.h>

#include "lumenkit/lk.h"

namespace lumenkit {

std::string withCacheBuster(std::string_view url) {
    return fmt::format("{}{}c={:.0f}{}", url, url.find('?') == std::string_view::npos ? '?' : '&', lk::wallMs(),
                       host::numberText(lk::rand(2147483647)));
}

} // namespace lumenkit
