/*
 * Declares the bar that pages through the maps and follows page changes by message, whoever starts
 * them.
 */
#pragma once

#include "game/gui/Layout.h"

namespace game {

class ButtonNavBase;

/// The page number between two arrows.
class MapNavigation final : public lkWidget, public IListener {
public:
    static void declare(Type<MapNavigation>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;

    void setPage(std::string_view mapID);
    void mapChangeComplete();
    void disableMapNav() { enableArrows(false); }
    // Affects the hit boxes only; whether a turn is permitted is decided separately.
    void enableArrows(bool enabled);
    void arrowClicked();

    Link<lkGpuTextNode> _pageNumber;
    Link<ButtonNavBase> _prevButton, _nextButton;
};

} // namespace game
