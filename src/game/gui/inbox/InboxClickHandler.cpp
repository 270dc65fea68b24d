/*
 * Carries out the footer's clicks on the current inbox screen and does nothing when another screen
 * is showing. The results go out as messages, on which the rows and the header redraw.
 */
#include "game/gui/inbox/InboxClickHandler.h"

#include "game/core/Blob.h"
#include "game/gui/inbox/InboxMessageList.h"
#include "game/gui/inbox/InboxScreen.h"
#include "game/gui/inbox/LivesFullPopup.h"
#include "game/gui/inbox/Messages.h"
#include "game/models/InboxMessage.h"

namespace game {

void InboxClickHandler::onCheckAllClicked() {
    InboxScreen* inbox = InboxScreen::current();
    if (!inbox) return;
    inbox->setAllSelected(!inbox->allSelected());
    // The flag has been flipped by now, so this announces the new state.
    shout(inbox->allSelected() ? msg::checkAllInboxMessages : msg::uncheckAllInboxMessages);
    shout(msg::refreshMessages);
}

void InboxClickHandler::onSendClicked() {
    InboxScreen* inbox = InboxScreen::current();
    if (!inbox) return;

    int hearts = blob().lives();
    for (InboxMessage* message : inbox->messageList().messages()) {
        if (!message->checked || !message->idle()) continue;
        // Only gifts raise the count. With room for one heart and two gifts checked, the first is
        // accepted and the second unchecked, and the count above the maximum then opens the popup.
        if (message->isGift() && ++hearts > Globals::MAX_HEARTS) {
            message->checked = false;
        } else {
            message->accept();
        }
    }
    InboxMessage::sendHearts();

    inbox->setAllSelected(false);
    shout(msg::messageRefresh);
    if (hearts > Globals::MAX_HEARTS) inbox->create<LivesFullPopup>();
}

} // namespace game
