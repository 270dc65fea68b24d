/*
 * Offers the player to rate the app and records the answer. The save decides whether a moment is
 * suitable; the answer comes back as one of four messages, each of which updates the save and then
 * reports the answer together with the moment that led to it.
 */
#include "game/User.h"
#include "game/core/Blob.h"
#include "lumenkit/plugins/apprater/lkAppRater.h"

namespace game {

void User::declareRating(Type<User>& type) {
    type.listen(msg::rateAppOpportunity, &User::rateAppOpportunity);
    type.listen(msg::appRaterRated, &User::appRaterRated);
    type.listen(msg::appRaterDeclined, &User::appRaterDeclined);
    type.listen(msg::appRaterLater, &User::appRaterLater);
    type.listen(msg::appRaterCanceled, &User::appRaterCanceled);
}

void User::rateAppOpportunity(std::string_view moment) {
    if (!blob().offerRate(moment)) return;
    // Kept before the message goes out, as an answer may arrive while it is still being handled.
    _rateMoment = moment;
    shout(msg::rateApplication, copy("rate_title"), copy("rate_message"), copy("rate_now"), copy("rate_no"),
          copy("rate_later"));
}

void User::appRaterRated() {
    blob().laterRateOffer();
    reportRateOffer("rated");
}

void User::appRaterDeclined() {
    blob().declineRateOffer();
    reportRateOffer("declined");
}

void User::appRaterLater() {
    blob().laterRateOffer();
    reportRateOffer("later");
}

void User::appRaterCanceled() {
    blob().cancelRateOffer();
    reportRateOffer("canceled");
}

void User::reportRateOffer(std::string_view response) {
    const Value moment = _rateMoment ? Value(*_rateMoment) : Value();
    reportEvent("rate_offer", withProgress({{"response", response}, {"moment", moment}}));
    // Cleared so that a later answer is not credited to this moment; an answer with no moment
    // pending is reported with an empty value.
    _rateMoment.reset();
}

} // namespace game
