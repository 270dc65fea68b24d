/*
 * Adds two text buttons and a tap code to the settings popup by overriding the steps that the base
 * class runs. The base's onCreate asks sheet() for the texture and calls addButtons(), and
 * layoutSheet places the base's pieces before its own. Contact Us and the tap code both gather the
 * flox id, the facebook id and the version, one into a mail and the other onto the screen, and
 * both shout supportRequest.
 */
#include "game/gui/settings/LargeSettingsPopup.h"

#include "game/core/Skin.h"
#include "game/gui/global/WebPage.h"
#include "host/runtime/Stage.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkKeyDownAction.h"
#include "lumenkit/lkShortStack.h"
#include "lumenkit/plugins/facebook/Messages.h"
#include "lumenkit/plugins/flox/Messages.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {

void LargeSettingsPopup::declare(Type<LargeSettingsPopup>& type) {
    type.action("contactButtonClicked", &LargeSettingsPopup::contactButtonClicked);
    type.action("privacyClicked", &LargeSettingsPopup::privacyClicked);
    type.action("showSupportData", &LargeSettingsPopup::showSupportData);
}

SettingsPopup::Sheet LargeSettingsPopup::sheet() const {
    // The last number is the top of the first switch. The music switch follows 80 lower, at 280 or
    // 260, which leaves the space below for the two buttons.
    return isCakeSkin() ? Sheet{"blankSheet_outOfMoves", 30, 200} : Sheet{"popup_bkg", 30, 180};
}

void LargeSettingsPopup::onCreate() {
    // Calls addButtons along the way, so both buttons exist when this returns.
    SettingsPopup::onCreate();
    create<lkTapCodeAction>().setup("523").setupCallback("showSupportData").allow();
}

void LargeSettingsPopup::addButtons() {
    _contact = addTextButton("Contact Us", "contactButtonClicked");
    _privacy = addTextButton("Privacy Policy", "privacyClicked");
}

PopupButton LargeSettingsPopup::addTextButton(std::string_view text, std::string_view action) {
    PopupButton button = addButton(action, {isCakeSkin() ? "btnPinkLarge_alphaUp" : "btnBrown_up"});
    if (isCakeSkin()) {
        button.scaled(0.75, 0.5).addText(text, Skin::RESTOREBUTTON_TEXT, 0.9).withSize(28);
    } else {
        button.scaled(0.9, 0.6).addText(text, Skin::DRAGON_POPUP_TITLE, 0.8).withSize(24);
    }
    return button;
}

void LargeSettingsPopup::layoutSheet() {
    SettingsPopup::layoutSheet();
    // The tops lie 70 apart in the cake skin and 80 in the dragon skin.
    centerAcross(_contact, frame(), isCakeSkin() ? 435 : 415);
    centerAcross(_privacy, frame(), isCakeSkin() ? 505 : 495);
}

void LargeSettingsPopup::contactButtonClicked() {
    // The title is looked up in the settings under "titles", by the name of the current skin.
    const std::string title = Value(lk::settings()).get("titles").get(globals().gameSkin()).text();
    const std::string body =
        fmt::format("game: {}\nflox: {}\nfacebook: {}\nversion: {}\n\nIssue Report: \n", title,
                    floxSession().player().id(), floxSession().player().facebookID(), lk::app().version());
    shout(msg::supportRequest);
    shout(msg::sendEmail, "Please Help Me!", setting("supportEmail"), body);
}

void LargeSettingsPopup::privacyClicked() { openWebPage("privacyPageUrl"); }

void LargeSettingsPopup::showSupportData() {
    // The list holds its strings until the loop ends, so the reference stays valid.
    for (const std::string& line :
         {"flox id: " + floxSession().player().id(), "facebook id: " + floxSession().player().facebookID(),
          "version: " + lk::app().version()}) {
        create<lkShortStack>().setup(line, 0);
    }
    shout(msg::supportRequest);
}

} // namespace game
