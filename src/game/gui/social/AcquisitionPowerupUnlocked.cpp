/*
 * Offers a sign-in in a popup that hides, rather than closes, while the sign-in sheet is open.
 * `connectClicked` hides it and creates that sheet, and `loginDismissed` shows it again when the
 * sheet has closed. A connect status that finds the user authenticated ends the offer through
 * `onOutComplete`, which tells the creator. Both skins run the same code and differ mainly in the
 * `Look` that `look` picks.
 */
#include "game/gui/social/AcquisitionPowerupUnlocked.h"

#include "game/User.h"
#include "game/gui/TextFormats.h"
#include "game/gui/social/FacebookConnectionPopup.h"
#include "game/gui/tutorials/widgets/FullScreenHitbox.h"
#include "lumenkit/plugins/facebook/Messages.h"

namespace game {

namespace {

struct Look {
    std::string_view sheet;
    ButtonArt connect, no;
    double buttonScale;
    /// A share of the sheet's width.
    double descriptionWidth;
    // The middles, as shares of the sheet's height.
    double descriptionY, connectY, noY;
};

constexpr Look cake{.sheet = "blankSheet_popUp",
                    .connect = {"btnBlueLarge_up", "btnBlueLarge_down"},
                    .no = {"btnPinkTiny_up", "btnPinkTiny_down"},
                    .buttonScale = 1,
                    .descriptionWidth = 0.8,
                    .descriptionY = 0.3,
                    .connectY = 0.58,
                    .noY = 0.8};
constexpr Look dragon{.sheet = "settings_bkg",
                      .connect = {"btnBlue_connectUp", "btnBlue_connectDown"},
                      .no = {"btnGrey_noThanksUp", "btnGrey_noThanksDown"},
                      .buttonScale = 0.75,
                      .descriptionWidth = 0.75,
                      .descriptionY = 0.2,
                      .connectY = 0.5,
                      .noY = 0.78};

const Look& look() { return isCakeSkin() ? cake : dragon; }

// The text has its own line break, and shrinks rather than get a second one.
lkGpuTextFormat descriptionFormat() {
    lkGpuTextFormat format = popupBody(atSize(Skin::AVATAR_PURCHASE_DESC, 50));
    format.wordWrap = false;
    return format;
}

} // namespace

void AcquisitionPowerupUnlocked::declare(Type<AcquisitionPowerupUnlocked>& type) {
    type.listen(msg::facebookConnectStatus, &AcquisitionPowerupUnlocked::facebookConnectStatus);
    type.listen(msg::loginDismissed, &AcquisitionPowerupUnlocked::loginDismissed);
    type.action("connectClicked", &AcquisitionPowerupUnlocked::connectClicked);
    // The no button is given "noClicked", but the action bound here is "noClicked_complete";
    // "connectClicked" is bound under the button's own action name.
    type.action("noClicked_complete", &AcquisitionPowerupUnlocked::close);
}

void AcquisitionPowerupUnlocked::onCreate() {
    setupSheet(look().sheet);
    addCloseButton("cancelButton", 24);
    // The box is sized from the sheet: one 600 wide gives the dragon skin a box of 450 by 150.
    _description = addText(*this, {look().descriptionWidth * frame().width(), frame().width() / 4},
                           "Earn 5 extra powerups by\nsigning into facebook!", descriptionFormat());

    const double scale = look().buttonScale;
    _connect = addButton("connectClicked", look().connect).scaled(scale, scale).withFeedback();
    _no = addButton("noClicked", look().no).scaled(scale, scale).withFeedback();
    // Only the cake skin lays a second picture over its button art.
    if (isCakeSkin()) {
        _connect.addPicture("btnBlueLarge_txtFacebook");
        _no.addPicture("btnPinkTiny_txtNoThanks");
    }
    open();
}

void AcquisitionPowerupUnlocked::layoutSheet() {
    // The shares are of the sheet's height, so on a cake sheet 800 high the middles lie at 240,
    // 464 and 640.
    centerAcrossAt(_description, frame(), look().descriptionY * frame().height());
    centerAcrossAt(_connect, frame(), look().connectY * frame().height());
    centerAcrossAt(_no, frame(), look().noY * frame().height());
}

// The offer steps aside, or its buttons could be pressed through the sheet that covers them.
void AcquisitionPowerupUnlocked::connectClicked() {
    setShown(*this, false);
    create<FacebookConnectionPopup>();
}

// The sheet that has just closed gave the input back to the board behind the offer.
void AcquisitionPowerupUnlocked::loginDismissed() {
    setShown(*this, true);
    takeInput();
    // The sign-in sheet had set the back key for its own close button, so the offer has to claim
    // it again.
    setBackKey(&closeButton().action());
}

// Ignores the status text and asks the user's own state, so a report of progress or failure leaves
// the offer as it is while the user is not authenticated.
void AcquisitionPowerupUnlocked::facebookConnectStatus() {
    if (user().isFacebookAuthenticated()) onOutComplete();
}

void AcquisitionPowerupUnlocked::onOutComplete() {
    // The creator hears of the end before the base class does its own part.
    tellCreator(hook::bubbleDismissed);
    Popup::onOutComplete();
}

} // namespace game
