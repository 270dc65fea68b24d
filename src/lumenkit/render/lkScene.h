#pragma once

#include "lumenkit/render/Layers.h"

namespace lumenkit {

class lkLayerNode final : public Layer<lkSceneNode> {
    void onCreate() override;
};

/// The classic tree, which takes all pointer input, and the measures of the stage.
class lkScene final : public LayeredScene<lkLayerNode>, public ISingleton {
public:
    /// The stage's size in pixels.
    Size size() const { return _size; }
    double width() const { return _size.width; }
    double height() const { return _size.height; }
    /// "portrait" or "landscape".
    std::string_view orientation() const;

    int dpi() const;
    /// 0 goes back to what the platform says.
    void setDpi(int dpi) { _dpi = dpi; }
    // In inches; a size is a diagonal.
    double screenWidth() const;
    double screenHeight() const;
    double screenSize() const { return std::hypot(screenWidth(), screenHeight()); }
    double usableScreenWidth() const;
    double usableScreenHeight() const;
    double usableScreenSize() const { return std::hypot(usableScreenWidth(), usableScreenHeight()); }

    // Applied to every layer of both trees.
    double globalScale() const { return _globalScale.x; }
    double globalScaleX() const { return _globalScale.x; }
    double globalScaleY() const { return _globalScale.y; }
    double globalOffsetX() const { return _globalOffset.x; }
    double globalOffsetY() const { return _globalOffset.y; }
    void setGlobalScale(double scale) { setForLayers(_globalScale, {scale, scale}); }
    void setGlobalScaleX(double scale) { setForLayers(_globalScale, {scale, _globalScale.y}); }
    void setGlobalScaleY(double scale) { setForLayers(_globalScale, {_globalScale.x, scale}); }
    void setGlobalOffsetX(double x) { setForLayers(_globalOffset, {x, _globalOffset.y}); }
    void setGlobalOffsetY(double y) { setForLayers(_globalOffset, {_globalOffset.x, y}); }

    host::SceneObject& root() const override;
    void logStats() const;

    /// Keeps `size` as it is when the stage is resized.
    bool resolutionLocked = false;

private:
    void onCreate() override;
    void onResize();
    static void setForLayers(Point& field, Point value);

    Size _size;
    Point _globalScale{1, 1};
    Point _globalOffset;
    /// Read from the platform on first use.
    mutable int _dpi = 0;
    host::Connection _resized;
};

} // namespace lumenkit
