#pragma once

#include <set>

#include "game/gui/Layout.h"

namespace lumenkit {
class lkScroller;
}

namespace game {

class InboxMessage;

/// Fetches the pending requests, and scrolls a row for each gift and for each friend who asks.
class InboxMessageList final : public lkWidget, public IListener {
public:
    static void declare(Type<InboxMessageList>& type);

    /// In the order of their rows.
    std::vector<InboxMessage*> messages() const;

    /// 0 at the top, negative further down.
    double scrollY() const { return _scrollY; }
    void setScrollY(double y);

private:
    void onCreate() override;
    void onRefreshLayout() override;

    void refreshInbox();
    void fetching_onStart();
    void fetching_onUpdate();
    void fetching_onStop();
    void facebookAppRequests(const List& requests);
    void enableMessageList();
    void disableMessageList();

    bool listsOpenAskOf(const std::string& friendID) const;
    void pushMessage(const Value& request);
    void append(lkWidget& widget);

    /// Rows and separators, from the top.
    std::vector<Link<lkWidget>> _widgets;
    std::set<std::string> _seenRequests;
    Link<lkShapeNode> _scrollBackground;
    Link<lkShapeNode> _scrollHitbox;
    Link<lkTransformNode> _scrollTransform;
    Link<lkGpuTransformNode> _scrollGpuTransform;
    Link<lkScroller> _scroller;
    Link<lkGpuSpriteNode> _spinner;
    double _totalHeight = 0;
    double _scrollY = 0;
};

} // namespace game
