/*
 * Moves between three states. "not_connected" shows the player's score and a connect button,
 * "connected" shows the ranking, and "connecting" has no callbacks and lasts while the sign-in
 * popup is open. `connectionState` picks the state on creation and again after `loginDismissed`.
 * `rankingOf` gathers the standings, `refreshFriendPortraits` turns some of them into cells, and
 * `_widgets` holds what the current state shows until `cleanup` releases it.
 */
#include "game/gui/social/SocialLevelWidget.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/core/FacebookFriendsScore.h"
#include "game/core/Skin.h"
#include "game/gui/buttons/NavButtons.h"
#include "game/gui/social/FacebookConnectionPopup.h"
#include "game/gui/social/FriendScoreWidget.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"
#include "lumenkit/utils/lkNumbers.h"
#include "lumenkit/utils/lkWidgetLayouts.h"

namespace game {

namespace {

// The split row keeps to this limit too: three leaders, the dots and the player make five.
constexpr int maxCells = 5;
/// How many of the best are shown beside a player who ranks further down.
constexpr int podium = 3;

struct Standing {
    double score;
    std::string facebookID;
};

struct Ranking {
    std::vector<Standing> standings;
    /// -1 for a player without a score.
    int ownIndex = -1;
};

// Nothing is sorted here: the friends must come best first, or the player's place would be wrong.
// A friend without a score counts as 0.
Ranking rankingOf(const std::string& levelID) {
    Ranking ranking;
    auto& standings = ranking.standings;
    for (const FriendRecord& record : friendsScore().rankedFriendsForLevel(levelID))
        standings.push_back({record->highScore(levelID).value_or(0), record->facebookID()});

    const double own = blob().levelHighScore(levelID);
    // -1 stands for no score. The player is then left out and `ownIndex` stays -1, so the row is
    // never split.
    if (own == -1) return ranking;
    // The player wins a tie.
    const auto place = std::ranges::find_if(standings, [own](const Standing& other) { return other.score <= own; });
    // Friends at 900, 500 and 300 and an own score of 500 give index 1, thus rank 2, and the
    // friend with 500 moves to rank 3. The index is taken before `insert`, which may invalidate
    // `place`.
    ranking.ownIndex = static_cast<int>(place - standings.begin());
    standings.insert(place, {own, floxSession().player().facebookID()});
    return ranking;
}

} // namespace

void SocialLevelWidget::declare(Type<SocialLevelWidget>& type) {
    type.listen(msg::loginDismissed, &SocialLevelWidget::loginDismissed);
    type.listen(msg::floxFriendsRefreshed, &SocialLevelWidget::floxFriendsRefreshed);
    type.action("socialConnectClicked", &SocialLevelWidget::socialConnectClicked);
    type.state("not_connected").onStart(&SocialLevelWidget::not_connected_onStart).onStop(&SocialLevelWidget::cleanup);
    type.state("connected").onStart(&SocialLevelWidget::connected_onStart).onStop(&SocialLevelWidget::cleanup);
    type.state("connecting");
}

void SocialLevelWidget::onCreate() { start(connectionState()); }

void SocialLevelWidget::onRefreshLayout() {
    auto& layouts = call<lkWidgetLayouts>();
    layouts.fitHorizontally(frame(), _widgets);
    layouts.centerVertically(frame(), _widgets);
}

void SocialLevelWidget::not_connected_onStart() {
    auto& me = create<FriendScoreWidget>().setup("ME", user().getLevelHighScore(blob().selectedLevel()));
    auto& connect = create<ButtonPlayWithFriends>().setupCallback("socialConnectClicked");
    _widgets.emplace_back(me);
    _widgets.emplace_back(connect);
    frame().setSize(widthOf(me) + widthOf(connect) + 2 * Skin::TINY_PAD(), heightOf(connect));
}

void SocialLevelWidget::connected_onStart() {
    frame().setSize(Skin::DESIGN_WIDTH, FriendScoreWidget::SIZE.height);
    refreshFriendPortraits();
}

void SocialLevelWidget::socialConnectClicked() {
    create<FacebookConnectionPopup>();
    // `loginDismissed` leaves this state whatever the outcome; if the sign-in failed, the connect
    // button comes back.
    start("connecting");
}

void SocialLevelWidget::loginDismissed() {
    start(connectionState());
    layOutCreator();
}

void SocialLevelWidget::floxFriendsRefreshed() {
    // Friends may be refreshed while the connect button shows or the sign-in runs; ranking cells
    // have no place there.
    if (!isStarted("connected")) return;
    refreshFriendPortraits();
    layOutCreator();
}

void SocialLevelWidget::refreshFriendPortraits() {
    // Needed because this also runs on a refresh within "connected", where no stop callback has
    // cleared the old cells.
    cleanup();
    const Ranking ranking = rankingOf(blob().selectedLevel());
    const auto addCell = [&](int index) {
        const Standing& standing = ranking.standings[static_cast<std::size_t>(index)];
        _widgets.emplace_back(
            create<FriendScoreWidget>().setup(lkNumbers::ranking(index + 1), standing.score, standing.facebookID));
    };

    // A player at index 7 gets ranks 1, 2, 3, the dots and 8. At index 4 the player is the fifth
    // cell of a plain row, so there is no split.
    const bool farDown = ranking.ownIndex >= maxCells;
    const int leaders = farDown ? podium : std::min(maxCells, static_cast<int>(ranking.standings.size()));
    for (int index = 0; index < leaders; ++index) addCell(index);
    if (farDown) {
        _widgets.emplace_back(create<FriendEllipses>());
        addCell(ranking.ownIndex);
    }
    // Kept with the cells, so it is laid out and released along with them.
    _widgets.emplace_back(addSpacer(*this, {2, 0}));
}

void SocialLevelWidget::cleanup() {
    // The member is emptied before the first release, so nothing that runs meanwhile sees a
    // half-released list. A second call finds it empty and does nothing.
    for (Link<lkWidget>& widget : std::exchange(_widgets, {})) widget.release();
}

void SocialLevelWidget::layOutCreator() {
    // Does nothing for a creator that is not a widget.
    if (auto* owner = creatorAs<lkWidget>()) owner->refreshLayout();
}

} // namespace game
