/*
 * Builds the inbox frame in the look of the current skin and fits the message list and scroll bar
 * into it. Everything is created once, at full size; a layout pass then derives the inner heights
 * from the frame's height and places the parts. Scroll positions are only passed on to the bar.
 */
#include "game/gui/inbox/InboxWindow.h"

#include "game/core/Skin.h"
#include "game/gui/inbox/InboxHeader.h"
#include "game/gui/inbox/InboxMessageList.h"
#include "game/gui/inbox/InboxScrollBar.h"
#include "game/gui/inbox/UprightStrip.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void InboxWindow::onCreate() {
    using Strip = UprightStrip;
    _background = create<Strip>().setup("inboxBackground_top", "inboxBackground_fill", "inboxBackground_bottom",
                                        isCakeSkin() ? Strip::Order::middleFirst : Strip::Order::topFirst,
                                        Strip::Seams::overlapping);
    if (isCakeSkin()) {
        _squigglyTop = addPicture(*this, "squigglyBottom_large").flipVertical();
        _squigglyBottom = addPicture(*this, "squigglyBottom_large");
    }
    frame().setSize(FULL_SIZE);
    _messageList = create<InboxMessageList>();
    _scrollBar = create<InboxScrollBar>();
    // After the list, whose corner would otherwise take the presses on it.
    if (isDragonSkin()) _close = addInboxClose(*this);
}

void InboxWindow::setScrollPercentage(double fraction) { _scrollBar->setScrollPercentage(fraction); }

void InboxWindow::onRefreshLayout() {
    const double height = frame().height();
    const double pad = Skin::TINY_PAD();
    _background->span(0, height);

    if (isCakeSkin()) {
        const double squiggle = _squigglyTop->height();
        centerAcross(_squigglyTop, frame(), pad);
        centerAcross(_squigglyBottom, frame(), height - squiggle - pad);
        // Centred below, the list keeps one and a half pads and a squiggle free at each end: a pad
        // outside the squiggle and half a pad inside it.
        _messageList->frame().setHeight(height - 3 * pad - 2 * squiggle);
        _scrollBar->frame().setHeight(heightOf(_messageList));
    } else {
        // The close button exists only under the dragon skin, which this branch takes to be the
        // skin in use.
        _close->setTransformPosition(frame().width() - widthOf(_close) - 8, 8);
        _messageList->frame().setHeight(height - 4 * pad);
        _scrollBar->frame().setHeight(heightOf(_messageList) - 4 * pad);
    }

    // Centring reads the heights, so it has to follow both branches.
    centerIn(_messageList, frame());
    _scrollBar->setTransformPosition((isCakeSkin() ? 586 : 572) - widthOf(_scrollBar) / 2,
                                     std::round((height - heightOf(_scrollBar)) / 2));
}

} // namespace game
