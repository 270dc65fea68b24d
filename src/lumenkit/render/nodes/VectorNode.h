#pragma once

#include "host/display/Sprite.h"
#include "lumenkit/render/nodes/lkSceneNode.h"

namespace lumenkit {

/// The vector drawing that `lkShapeNode` and `lkSpriteNode` share. Each figure is added to those drawn before.
/// A fill of alpha 0 shows nothing and still takes the pointer: that is what a hit area is.
class VectorNode : public lkSceneNode {
public:
    using Color = std::uint32_t;
    using Points = std::vector<Point>;

    static constexpr Color white = 0xFFFFFF;

    /// The content, which is made if there is none. Throws when the content is of a kind that cannot be drawn into.
    host::Sprite& sprite();
    host::Graphics& graphics() { return sprite().graphics(); }
    /// Gives the content a soft shadow.
    void drop(int distance = 2);

protected:
    /// No outline is drawn unless its thickness is above 0.
    struct Style {
        host::Paint fill;
        double thickness = 0;
        host::Paint outline;
    };

    /// At the origin; a height of -1 means a square.
    static Rect box(double width, double height) { return {0, 0, width, height == -1 ? width : height}; }

    /// `round` is the diameter of the corners.
    void fillRect(const Rect& rect, double round, const Style& style);
    void fillOffsetRect(Point corner, double width, double height, const Style& style);
    void fillCircle(Point center, double radius, const Style& style);
    void fillPolygon(const Points& points, const Style& style);
    void strokePath(const Points& points, double thickness, host::Paint paint);
    void endFill();

    void prepareFromTemplate(const host::Xml& entry) override;

private:
    host::Graphics& beginFill(const Style& style);
    void addPolyline(const Points& points);
};

} // namespace lumenkit
