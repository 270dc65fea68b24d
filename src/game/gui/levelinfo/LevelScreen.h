#pragma once

#include "game/Game.h"
#include "lumenkit/lkScreen.h"
#include "lumenkit/utils/lkWidgetLayouts.h"

namespace game {

class CloseClickHandler;
class LevelHeader;

/// What the screens before and after a level share: its title and stars on top, a row of buttons and the friends'
/// ranking at the foot, and a close button. In the dragon skin the middle stands on a sheet of parchment.
class LevelScreen : public lkScreen {
protected:
    void onCreate() override { attachToLayer("mid"); }

    // Called in this order, with the screen's own widgets made in between.
    template <class Header>
    void addTop() {
        addBackdrop();
        addBanner(create<Header>());
    }
    void addFoot(void (CloseClickHandler::*close)());

    /// The cake skin: one column, with `middle` under the star banner.
    void layoutColumn(const WidgetList& middle, double pad);
    /// The dragon skin: `onSheet` is stacked on the parchment.
    void layoutSheet(const WidgetList& onSheet, double pad, double sheetPad);

    Link<lkWidget> _starbanner, _nav, _social, _bottom;

private:
    void addBackdrop();
    void addBanner(LevelHeader& header);

    Link<lkWidget> _header, _paper, _close;
    Link<lkSceneNode> _back;
};

} // namespace game
