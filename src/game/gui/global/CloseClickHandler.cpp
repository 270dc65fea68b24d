/*
 * Closing the level info or the results passes through an ad screen, each with its own ad
 * location, while closeNoMoreHearts() changes straight to MapScreen.
 */
#include "game/gui/global/CloseClickHandler.h"

#include "game/User.h"
#include "game/gui/map/MapScreen.h"

namespace game {

void CloseClickHandler::closeLevelInfo() { user().changeToAdScreen(Globals::CHARTBOOST_AD_LOCATION_CLOSE_INTRO); }

void CloseClickHandler::closeResultsInfo() { user().changeToAdScreen(Globals::CHARTBOOST_AD_LOCATION_CLOSE_RESULTS); }

void CloseClickHandler::closeNoMoreHearts() { user().changeScreen<MapScreen>(); }

} // namespace game
