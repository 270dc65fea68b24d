/*
 * Runs one sign-in on a sheet whose texts, spinner and close button follow a status string.
 * `onCreate` builds the sheet, shows "progress" and then asks for the login.
 * `facebookConnectStatus` serves both the message and the direct calls from `onCreate`, so each
 * status takes the same path. Any status but "progress" stops the spinner and offers the close
 * button.
 */
#include "game/gui/social/FacebookConnectionPopup.h"

#include "game/User.h"
#include "game/gui/TextFormats.h"
#include "lumenkit/plugins/facebook/FacebookConnect.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

namespace {

struct Wording {
    std::string_view status;
    std::string_view title;
    std::string_view description;
};

constexpr Wording wordings[] = {
    {"progress", "Connecting", "Connecting to Facebook"},
    {"failed", "Connection failed", "Please try again later."},
    {"timeout", "Connection failed", "Connection timed out. Please try again later."},
    {"complete", "Connected to Facebook!", "All progress is now synced with your account."},
};

// Added on each update, so a full turn takes 90 updates.
constexpr double degreesPerStep = 4;

} // namespace

// `SocialLevelWidget` passes the result straight to `start`, so both strings must stay equal to
// its state names.
std::string_view connectionState() { return user().isFacebookAuthenticated() ? "connected" : "not_connected"; }

void FacebookConnectionPopup::declare(Type<FacebookConnectionPopup>& type) {
    type.listen(msg::facebookConnectStatus, &FacebookConnectionPopup::facebookConnectStatus);
    type.state("progress").onUpdate(&FacebookConnectionPopup::progress_onUpdate);
}

void FacebookConnectionPopup::onCreate() {
    setupSheet(isCakeSkin() ? "settings_blankTop" : "settings_bkg");
    background().flipVertical(isDragonSkin());
    addCloseButton();
    const double width = 0.8 * frame().width();
    _title = addText(*this, {width, 50}, "", popupTitle(Skin::TRANSACTION_PROGRESS_TITLE));
    _description = addText(*this, {width, 50}, "", popupBody(Skin::RESULTS_TITLE_TEXT_FORMAT));
    _spinner = addPicture(*this, "loadingSpinner").smooth().center();
    refreshLayout();

    user().setDefaultPermission(false);
    playEffect("popupAppear");
    // The state has to run before a status can end it: without Facebook, "timeout" stops it again
    // within this method.
    start("progress");
    facebookConnectStatus("progress");

    // Last, because the outcome may come at once and release this popup.
    if (user().isFacebookAvailable()) {
        facebook()->userRequestLoginFacebook();
    } else {
        facebookConnectStatus("timeout");
    }
}

void FacebookConnectionPopup::layoutSheet() {
    centerAcrossAt(_title, frame(), 0.25 * frame().height());
    _spinner->setPosition(frame().center());
    centerAcrossAt(_description, frame(), 0.75 * frame().height());
}

void FacebookConnectionPopup::progress_onUpdate() { _spinner->setRotation(_spinner->rotation() + degreesPerStep); }

void FacebookConnectionPopup::facebookConnectStatus(std::string_view status) {
    // A status that is not listed keeps the texts shown before, yet still counts as an end below.
    const auto* wording = std::ranges::find(wordings, status, &Wording::status);
    if (wording != std::end(wordings)) {
        _title->setText(wording->title);
        _description->setText(wording->description);
    }

    const bool ended = status != "progress";
    closeButton().setVisible(ended);
    _spinner->setVisible(!ended);
    // While the login runs, the back key has no action and the close button is hidden, so the
    // player waits for an outcome.
    setBackKey(ended ? &closeButton().action() : nullptr);
    if (!ended) return;
    stop("progress");
    allowButtons();
}

void FacebookConnectionPopup::close() {
    // The input goes back before the shout, because a listener may take it in reply, as
    // `AcquisitionPowerupUnlocked` does; the other order would undo that.
    giveBackInput();
    shout(msg::loginDismissed);
    release();
}

} // namespace game
