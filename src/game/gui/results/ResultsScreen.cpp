#include "game/gui/results/ResultsScreen.h"

#include "game/core/Blob.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/global/CloseClickHandler.h"
#include "game/gui/results/ResultsAvatarPortrait.h"
#include "game/gui/results/ResultsHeader.h"
#include "game/gui/results/ResultsNavigation.h"
#include "game/gui/results/ResultsScore.h"
#include "game/models/GameState.h"

namespace game {
namespace {

/// A player who has just beaten one of these hard levels is in the mood to rate the game.
constexpr std::pair<std::string_view, std::string_view> ratingMoments[] = {
    {"13", "first_pinch"},  {"27", "second_pinch"}, {"46", "third_pinch"},
    {"60", "fourth_pinch"}, {"77", "fifth_pinch"},  {"93", "sixth_pinch"},
};

} // namespace

void ResultsScreen::onChangeTo() {
    const bool won = gameState().won == 1;
    addTop<ResultsHeader>();
    _avatar = create<ResultsAvatarPortrait>();
    _score = create<ResultsScore>();
    if (won) {
        _nav = create<ResultsNavigation>();
    } else {
        _nav = create<ResultsNavigationLoss>();
    }
    // The music begins before the sheet's sound.
    shout(msg::playResultMusic);
    addFoot(&CloseClickHandler::closeResultsInfo);

    if (isCakeSkin()) {
        _starbanner->layoutPadScale = 0.5;
        // After a loss the banner keeps its size, and the score gives way.
        _starbanner->layoutScaleWeight = won ? 1 : 0;
        _avatar->layoutPadScale = 1.5;
        _score->layoutScaleWeight = won ? 4 : 2;
        _nav->layoutScaleWeight = 2;
        _social->layoutScaleWeight = 2;
    } else {
        _avatar->layoutScaleWeight = 2;
        _score->layoutScaleWeight = 2;
        _nav->layoutScaleWeight = 1;
    }

    for (const auto& [level, moment] : ratingMoments) {
        if (won && level == blob().selectedLevel()) shout(msg::rateAppOpportunity, moment);
    }
}

void ResultsScreen::onRefreshLayout() {
    scaleToWidth();
    const double pad = minimumPad(frame(), 60);
    if (isCakeSkin()) return layoutColumn({_avatar, _score}, pad);
    layoutSheet({_starbanner, _avatar, _score, _bottom}, pad, pad / 2);
}

} // namespace game
