#pragma once

#include "game/gui/Layout.h"

namespace game {

class UprightStrip;

/// Shows how far the message list is scrolled; hidden while all of it is in view.
class InboxScrollBar final : public lkWidget, public IListener {
public:
    static void declare(Type<InboxScrollBar>& type);

    /// The share of the content that lies above the list's top.
    void setScrollPercentage(double fraction);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void updateInboxScrollHeight(double contentHeight, double frameHeight);
    void placeMarker();

    Link<UprightStrip> _track;
    Link<UprightStrip> _marker;
    double _scroll = 0;
    double _contentHeight = 0;
    double _frameHeight = 0;
};

} // namespace game
