/*
 * Turns the app's cacheAd and showAd messages into calls on the host's interstitial service, and
 * the service's events back into messages and log lines. Each named place passed to cacheAd is
 * remembered in a set. A failed load or a skipped show walks that set again to refill what is not
 * cached.
 */
#include "lumenkit/plugins/chartboost/lkChartBoostPlugin.h"

#include "lumenkit/plugins/HostServices.h"

namespace lumenkit {
namespace {

constexpr double retryS = 180;

host::Interstitials& chartboost() { return hostServices().interstitials(); }

} // namespace

void lkChartBoostPlugin::declare(Type<lkChartBoostPlugin>& type) {
    type.listen(msg::cacheAd, &lkChartBoostPlugin::cacheAd);
    type.listen(msg::showAd, &lkChartBoostPlugin::showAd);
}

bool lkChartBoostPlugin::setup(const std::string& appID, const std::string& appSignature) {
    chartboost().init(appID, appSignature);
    _events = chartboost().events.connect(std::bind_front(&lkChartBoostPlugin::onEvent, this));
    return true;
}

void lkChartBoostPlugin::cacheAd(std::string_view place) {
    const std::string location(place);
    if (!location.empty()) _locations.insert(location);
    if (!chartboost().isCached(location)) chartboost().cache(location);
}

void lkChartBoostPlugin::showAd(std::string_view place) {
    const std::string location(place);
    // The answer to a ready ad comes later, through the shown and dismissed events.
    if (chartboost().isCached(location)) return chartboost().show(location);
    shout(msg::adSkipped);
    // The round starts right away, so a pending retry would only repeat it.
    cancelDelays(&lkChartBoostPlugin::cacheAll);
    cacheAll();
}

void lkChartBoostPlugin::cacheAll() {
    // cacheAd inserts into the set being walked, which changes nothing because the place is
    // already in it.
    for (const std::string& place : _locations) cacheAd(place);
}

void lkChartBoostPlugin::onEvent(host::Interstitials::Event event, const std::string& place) {
    using enum host::Interstitials::Event;
    switch (event) {
        case cached: log("Chartboost: on Interstitial cached: " + place); break;
        case shown:
            shout(msg::adShowed);
            log("Chartboost: on Interstitial showed: " + place);
            break;
        case dismissed:
            log("Chartboost: on Interstitial dismissed: " + place);
            shout(msg::adClosed);
            cacheAd(place);
            break;
        case failedToLoad:
            log("Chartboost: on Interstitial failed to load: " + place);
            // Failures close together share one retry: two at 0 s and 10 s lead to a single round
            // at 190 s.
            cancelDelays(&lkChartBoostPlugin::cacheAll);
            delayS(retryS, &lkChartBoostPlugin::cacheAll);
            break;
    }
}

} // namespace lumenkit
