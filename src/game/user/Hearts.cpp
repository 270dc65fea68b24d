/*
 * Gives lost hearts back as wall-clock time passes, including time spent away from the game, since
 * the due time of the next heart lies in the save. Changes to the lives made here end in
 * refreshHeartTime, which starts, moves or stops that one timer and may itself give hearts.
 */
#include "game/User.h"
#include "game/core/Blob.h"
#include "lumenkit/plugins/localpush/lkLocalPushPlugin.h"

namespace game {
namespace {
constexpr double period = Globals::NEW_LIFE_REFRESH;
constexpr double noHeartDue = -1;
} // namespace

void User::declareHearts(Type<User>& type) {
    type.state("heartRefresh").onUpdate(&User::refreshHeartTime);
    type.listen(msg::activateApp, &User::refreshHeartTime);
    type.listen(msg::setNotifications, &User::setNotifications);
    type.listen(msg::notificationSelected, &User::notificationSelected);
}

void User::giveHeart() {
    if (blob().lives() >= Globals::MAX_HEARTS) return;
    blob().setLives(blob().lives() + 1);
    shout(msg::livesUpdated);
    refreshHeartTime();
}

void User::takeHeart() {
    if (blob().lives() <= 0) return;
    blob().setLives(blob().lives() - 1);
    // From a full set this starts the timer; one that is still running keeps its due time.
    refreshHeartTime();
}

void User::refreshHeartTime() {
    // A plug-in's action can bring the user into being before there is a save.
    Blob* save = lk::globals().find<Blob>("blob");
    if (!save) return;

    const double due = save->heartRefreshTime();
    const double now = lk::wallMs();
    if (save->lives() >= Globals::MAX_HEARTS) {
        if (due != noHeartDue) save->setHeartRefreshTime(noHeartDue);
    } else if (due == noHeartDue || due > now + period) { // or the clock was turned back
        save->setHeartRefreshTime(now + period);
    } else if (now >= due) {
        // Moved on before the heart is given, or the nested call would find the same due time and
        // fill up to the maximum. If the due time passed 2.5 periods ago, three hearts are given
        // and the next is due in half a period, unless the maximum is reached first.
        save->setHeartRefreshTime(due + period);
        giveHeart(); // which comes back here, until every missed heart is made up
    }
}

void User::setNotifications() {
    Blob* save = lk::globals().find<Blob>("blob");
    if (!save || save->lives() >= Globals::MAX_HEARTS || !save->notifications()) return;

    const int heartsAfterNext = Globals::MAX_HEARTS - save->lives() - 1;
    // With three hearts missing and the next due in 10 minutes, the delay is 10 minutes plus two
    // periods.
    const double delayMs = save->heartRefreshTime() - lk::wallMs() + heartsAfterNext * period;
    reportEvent("notification_set", withProgress({{"hearts", save->lives()}, {"delay_ms", delayMs}}));
    shout(msg::createNotification, copy("lives_refilled_push_copy"), host::truncated(delayMs / 1000));
}

void User::notificationSelected() { reportEvent("notification_tapped", withProgress()); }

} // namespace game
