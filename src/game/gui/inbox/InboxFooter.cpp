/*
 * Sets two buttons in a bar of 552 by 90, check-all at the left and send flush right, and routes
 * their clicks to InboxClickHandler.
 */
#include "game/gui/inbox/InboxFooter.h"

#include "game/gui/buttons/NavButtons.h"
#include "game/gui/inbox/InboxClickHandler.h"

namespace game {

void InboxFooter::onCreate() {
    _checkbox = create<ButtonInboxCheckAll>().setup(&InboxClickHandler::onCheckAllClicked, "inboxCheckAllClicked");
    _send = create<ButtonInboxSend>().setup(&InboxClickHandler::onSendClicked, "inboxSendClicked");
    frame().setSize(552, 90);
}

void InboxFooter::onRefreshLayout() {
    centerDown(_checkbox, frame(), 0);
    centerDown(_send, frame(), frame().width() - widthOf(_send));
}

} // namespace game
