#pragma once

#include "game/gui/Layout.h"

namespace lumenkit {
class lkSwipeAction;
}

namespace game {

class MapWidget;

/// A window onto the tapestry, with a camera that flies from page to page. At rest the camera cancels the page's own
/// turn and scale, so that the page's hit areas, which do not follow the camera, lie under its nodes.
class MapController final : public lkWidget, public IListener {
public:
    static void declare(Type<MapController>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;

    void changeMap(std::string_view id);
    void transitionToNewMapPosition(Point pivot, double rotation, double zoom);
    void onMapChangeYoYo(double zoom);
    void onMapChangeComplete();
    void swiped();

    Link<lkGpuSpriteNode> _background, _mapimage;
    Link<lkGpuTransformNode> _mapholder;
    Link<lkSwipeAction> _gotoPrevMap, _gotoNextMap;
    /// Oldest first; one at rest.
    std::vector<Link<MapWidget>> _maps;
    Size _originalSize;
    bool _first = true;
};

} // namespace game
