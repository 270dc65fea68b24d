/*
 * Declares the inbox frame, which passes the scroll share on to its bar and hands out its message
 * list.
 */
#pragma once

#include "game/gui/Layout.h"

namespace game {

class InboxMessageList;
class InboxScrollBar;
class UprightStrip;

/// The frame around the message list and its scroll bar.
class InboxWindow final : public lkWidget {
public:
    static constexpr Size FULL_SIZE{610, 840};

    // Only the height changes; the width stays as onCreate set it.
    void setupLayout(double height) { frame().setHeight(height); }
    void setScrollPercentage(double fraction);
    InboxMessageList& messageList() const { return *_messageList; }

private:
    void onCreate() override;
    void onRefreshLayout() override;

    Link<UprightStrip> _background;
    // The squiggles are set under the cake skin only, the close button under the dragon skin only.
    Link<lkGpuSpriteNode> _squigglyTop;
    Link<lkGpuSpriteNode> _squigglyBottom;
    Link<InboxMessageList> _messageList;
    Link<InboxScrollBar> _scrollBar;
    Link<lkWidget> _close;
};

} // namespace game
