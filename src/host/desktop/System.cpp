/*
 * Answers the questions that the game asks about the computer: the time, the system, the screen,
 * the languages and the network. Each answer comes straight from the operating system or SDL, and
 * most have a fallback for when the query yields nothing.
 */
#include "host/desktop/System.h"

#include <ctime>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace host {
namespace {

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> languages;
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry that has no language, and gives no list at all on failure.
    // An entry "de" without a country stays "de"; "de" with "AT" becomes "de-AT".
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        languages.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country)
                                            : locale->language);
    }
    if (languages.empty()) languages.emplace_back("en-US");
    return languages;
}

} // namespace

double SystemClock::elapsedMs() const {
    // The steady clock never jumps when the computer's time is set, so differences between two
    // readings stay true.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
}

double SystemClock::wallMs() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

int SystemClock::timeZoneOffsetMinutes() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The system counts seconds east of UTC, while the result counts minutes west of it: two hours
    // east, 7200, becomes -120. Summer time is included.
    return static_cast<int>(-local.tm_gmtoff / 60);
}

Device describeSystem() {
    utsname system{};
    uname(&system);
    SDL_Rect screen{};
    SDL_GetDisplayBounds(0, &screen);
    float dpi = 0;
    SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr);
    // Where SDL knows no density, dpi is still 0 and 96 stands in.
    return {.os = fmt::format("{} {}", system.sysname, system.release),
            .manufacturer = SDL_GetPlatform(),
            .screen = {static_cast<double>(screen.w), static_cast<double>(screen.h)},
            .dpi = dpi > 0 ? dpi : 96,
            .languages = preferredLanguages(),
            .deliversTouches = SDL_GetNumTouchDevices() > 0};
}

// Looks only at the state of the network interfaces; it neither resolves the name nor contacts the
// host. Loopback addresses need no network, so they are answered first.
bool systemHasRouteTo(const std::string& url) {
    for (const char* thisComputer : {"//127.", "//localhost", "//[::1]"}) {
        if (url.find(thisComputer) != std::string::npos) return true;
    }
    ifaddrs* first = nullptr;
    // When the interfaces cannot be listed, the answer is yes, so that the caller still tries.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

} // namespace host
