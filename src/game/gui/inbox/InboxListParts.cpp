#include "game/gui/inbox/InboxListParts.h"

#include "game/gui/game/popups/PopupText.h"
#include "game/models/InboxMessage.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

namespace {

std::string captionOf(const InboxMessage& message) {
    const bool gift = message.isGift();
    if (message.accepted()) return gift ? "Accepted!" : "Helped!";
    if (message.accepting()) return gift ? "Accepting..." : "Helping...";
    const std::string name = message.senderFirstName();
    return gift ? "From: " + name : "Help " + name + "!";
}

} // namespace

void InboxListCheckbox::onCreate() {
    frame().setSize(44, 44);
    _checkbox = create<lkGpuAnimatedSpriteNode>();
    _checkbox->withAnimation("boxChecked", "checked").withAnimation("boxUnchecked", "unchecked").attach();
    setChecked(false);
    centerIn(_checkbox, frame());
}

void InboxListCheckbox::setChecked(bool checked) { _checkbox->gotoAndStop(checked ? "checked" : "unchecked"); }

void InboxListName::onCreate() {
    frame().setSize(200, 66);
    _friendname = addText(*this, frame().size(), "", popupBody(Skin::BUYPOWERUPS_AMOUNT_TEXT_FORMAT));
}

void InboxListName::setup(const InboxMessage& message) { _friendname->setText(captionOf(message)); }

void InboxListHeart::onCreate() {
    frame().setSize(68, 64);
    centerIn(addPicture(*this, "heartPiece_100"), frame());
}

} // namespace game
