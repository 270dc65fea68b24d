#include "game/gui/tutorials/PowerupTutorials.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/gui/social/AcquisitionPowerupUnlocked.h"
#include "game/gui/tutorials/widgets/TutorialNewPowerup.h"

namespace game {
namespace {
constexpr int firstCharges = 5;
constexpr int signedInCharges = 10;
} // namespace

// Steps that open a popup and add the charges at the same moment, so the player has them before
// closing it. The popup's dismissal moves the queue on, and the step's stop handler then releases
// it.
void PowerupTutorial::grant(std::string_view powerupID, int charges) {
    _currentPop = create<TutorialNewPowerup>();
    _currentPop->setup(powerupID, charges);
    // The charges go in before the message, so that a listener that reads them finds the new
    // count.
    blob().addConsumable(powerupID, charges);
    shout(msg::updateSpecificPowerupCharge, powerupID);
}

void PowerupTutorial::closePopup() {
    // Brings back the turn counter that introComplete hid.
    _currentPop.release();
    shout(msg::showTurnCounter);
}

void FirstPowerupTutorial::declare(Type<FirstPowerupTutorial>& type) {
    using Self = FirstPowerupTutorial;
    type.state("fbAcquisition").onStart(&Self::fbAcquisition_onStart);
    type.state("firstPowerup").onStart(&Self::firstPowerup_onStart).onStop(&Self::closePopup);
}

void FirstPowerupTutorial::introComplete() {
    // Queued here and not in onCreate, so that the sign-in is checked when play begins. The base
    // call starts the first step, so it has to come after the queueing.
    if (!user().isFacebookAuthenticated()) queue("fbAcquisition");
    queue("firstPowerup");
    queue("done");
    PowerupTutorial::introComplete();
}

void FirstPowerupTutorial::fbAcquisition_onStart() { create<AcquisitionPowerupUnlocked>(); }

void FirstPowerupTutorial::firstPowerup_onStart() {
    // Checked again, since the player may have signed in during the step before: 10 charges then,
    // otherwise 5.
    grant("powerup1", user().isFacebookAuthenticated() ? signedInCharges : firstCharges);
}

void SecondPowerupTutorial::declare(Type<SecondPowerupTutorial>& type) {
    using Self = SecondPowerupTutorial;
    type.state("secondPowerup").onStart(&Self::secondPowerup_onStart).onStop(&Self::closePopup);
}

void SecondPowerupTutorial::onCreate() {
    queue("secondPowerup");
    queue("done");
}

void SecondPowerupTutorial::secondPowerup_onStart() { grant("powerup2", firstCharges); }

} // namespace game
