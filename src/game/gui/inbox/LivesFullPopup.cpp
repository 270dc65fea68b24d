/*
 * Shows a sheet with a title, a heart and a sentence, and keeps the message list from being
 * dragged meanwhile. Closing only starts the slide out; the list is released when that slide has
 * ended.
 */
#include "game/gui/inbox/LivesFullPopup.h"

#include "game/gui/TextFormats.h"
#include "game/gui/inbox/Messages.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void LivesFullPopup::onCreate() {
    setupSheet(isCakeSkin() ? "settings_blankBottom" : "settings_bkg");
    background().flipVertical(isDragonSkin());
    addCloseButton("buttonClick", 24);

    const double width = frame().width();
    _title = addText(*this, {width / 2, width / 4}, "Lives full!", popupTitle(Skin::LIVESFULL_TEXT_FORMAT));
    _heart = addPicture(*this, "heartPiece_100").smooth();
    // Taken from the height alone, so the heart becomes a square: a picture 100 high is drawn 150
    // by 150.
    const double side = 1.5 * _heart->height();
    _heart->setSize(side, side);
    _description = addText(*this, {0.8 * width, width / 4},
                           "Your remaining messages have been saved so you can use them when you need them!",
                           popupBody(Skin::LIVESFULL_DESCRIPTION, 28));

    takeInput();
    // Needs its counterpart in onOutComplete, or the list stays locked after the popup has gone.
    shout(msg::disableMessageList);
    slideIn();
}

void LivesFullPopup::layoutSheet() {
    centerAcrossAt(_title, frame(), 0.25 * frame().height());
    centerIn(_heart, frame());
    centerAcrossAt(_description, frame(), 0.75 * frame().height());
}

// The close stays allowed, so that a second tap starts the slide over.
void LivesFullPopup::close() { slideOut(); }

void LivesFullPopup::onOutComplete() {
    shout(msg::enableMessageList);
    Popup::onOutComplete();
}

} // namespace game
