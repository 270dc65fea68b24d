/*
 * Builds a sheet with two buttons, placed evenly about its middle. Quit gives input back at its
 * click and releases the popup at its _complete action, while Resume acts here at its _complete
 * action alone, which closes the popup.
 */
#include "game/gui/game/popups/ExitGamePopup.h"

#include "game/gui/TextFormats.h"

namespace game {

void ExitGamePopup::declare(Type<ExitGamePopup>& type) {
    type.action("quitButtonClicked", &ExitGamePopup::quitButtonClicked);
    type.action("quitButtonClicked_complete", &ExitGamePopup::release);
    type.action("resumeButtonClicked_complete", &ExitGamePopup::close);
}

void ExitGamePopup::onCreate() {
    setupSheet(isCakeSkin() ? "settings_blankBottom" : "options_bkg");
    const ButtonArt art = isCakeSkin() ? ButtonArt{"btnPinkLarge_alphaUp", "btnPinkLarge_alphaDown"}
                                       : ButtonArt{"btnBrown_up", "btnBrown_down"};
    const lkGpuTextFormat& format = popupTitle(Skin::EXITGAME_BUTTON_TEXT_FORMAT);
    _quit = addButton("quitButtonClicked", art).withFeedback();
    _quit.addText("Quit", format);
    _resume = addButton("resumeButtonClicked", art).withFeedback("cancelButton");
    _resume.addText("Resume", format);

    open();
    // The back key does what Resume does, so it never quits the game. It needs _resume, so the
    // button has to be added first.
    setBackKey(&_resume.action());
}

void ExitGamePopup::layoutSheet() {
    centerAcrossAt(_quit, frame(), 0.32 * frame().height());
    centerAcrossAt(_resume, frame(), 0.68 * frame().height());
}

} // namespace game
