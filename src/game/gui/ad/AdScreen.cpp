/*
 * Waits for a message naming a location, asks for an ad there, and goes on to the map once the ad
 * is closed, is skipped or has taken too long to show. Delayed calls link the steps, and all of
 * them leave through the same method.
 */
#include "game/gui/ad/AdScreen.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/gui/map/MapScreen.h"
#include "lumenkit/plugins/chartboost/Messages.h"

namespace game {

namespace {

/// How long the ad service may take to show an ad or to say that it has none, in seconds.
constexpr double patience = 2;

} // namespace

void AdScreen::declare(Type<AdScreen>& type) {
    type.listen(msg::adScreenFrom, &AdScreen::adScreenFrom);
    type.listen(msg::adShowed, &AdScreen::adShowed);
    type.listen(msg::adClosed, &AdScreen::adClosed);
    type.listen(msg::adSkipped, &AdScreen::adSkipped);
}

void AdScreen::adScreenFrom(std::string_view location) {
    _location = location;
    delayS(0.1, &AdScreen::showAd);
}

void AdScreen::showAd() {
    // Started before the request, so that even an immediate answer finds a timer to cancel.
    delayS(patience, &AdScreen::leaveAd);
    shout(msg::showAd, _location);
}

void AdScreen::adShowed() {
    // Otherwise the timeout would change the screen while the ad is showing.
    cancelDelays(&AdScreen::leaveAd);
    _seeTime = host::truncated(lk::elapsedMs());
}

void AdScreen::adClosed() {
    // An ad that showed at 5000 and closed at 12000 reports 7000.
    reportEvent("ad_shown", {{"viewing_duration_ms", host::truncated(lk::elapsedMs()) - _seeTime},
                             {"next_level", blob().nextLevel()},
                             {"selected_level", blob().selectedLevel()},
                             {"location", _location}});
    delayF(1, &AdScreen::leaveAd);
}

void AdScreen::adSkipped() { delayS(0.1, &AdScreen::leaveAd); }

void AdScreen::leaveAd() { user().changeScreen<MapScreen>(); }

} // namespace game
