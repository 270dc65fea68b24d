#pragma once

#include "lumenkit/render/nodes/VectorNode.h"

namespace host {
class BitmapView;
class PictureLoader;
class TimelineClip;
struct Request;
} // namespace host

namespace lumenkit {

class lkSpriteNode;

namespace hook {
inline constexpr Hook<lkSpriteNode&> spriteLoaded{"spriteLoaded"};
inline constexpr Hook<lkSpriteNode&> spriteLoadError{"spriteLoadError"};
} // namespace hook

/// Holds a loaded picture, a clip or any other classic display object. It also draws, as `lkShapeNode` does.
class lkSpriteNode : public Chained<lkSpriteNode, VectorNode> {
public:
    /// Before `setup`: shares the picture and its crop with every node that caches the same address.
    lkSpriteNode& cache();
    /// Loads a picture, then tells the creator `spriteLoaded` or `spriteLoadError`; never before it returns.
    lkSpriteNode& setup(const host::Request& picture);
    /// Shows the clip of that name.
    lkSpriteNode& setup(std::string_view clipName);
    lkSpriteNode& setup(std::shared_ptr<host::DisplayObject> object);

    /// Replaces the loaded picture by its top left part, scaled so that its shorter side is `width` long.
    void cropDraw(double width, double height);
    /// For content that is itself a picture.
    void smooth();
    /// The content if it is a clip, else null.
    std::shared_ptr<host::TimelineClip> mc() const;
    /// Gives every pixel that colour.
    void setColor(Color color) override;

    lkSpriteNode& clear();
    lkSpriteNode& asRect(double w, double h = -1, Color color = white, double alpha = 1, double thickness = 0,
                         Color color2 = white, double alpha2 = 1);
    lkSpriteNode& asRoundedRect(double w, double h = -1, double round = 0, Color color = white, double alpha = 1,
                                double thickness = 0, Color color2 = white, double alpha2 = 1);
    lkSpriteNode& asOffsetRect(double rx, double ry, double w, double h = 0, Color color = white, double alpha = 1,
                               double thickness = 0, Color color2 = white);
    lkSpriteNode& asCircle(double radius, Color color = white, double alpha = 1, double thickness = 0,
                           Color color2 = white);
    lkSpriteNode& asShape(const Points& points, Color color = white, double alpha = 1, double thickness = 0,
                          Color color2 = white);
    lkSpriteNode& asPath(const Points& points, double thickness = 0, Color color = white, double alpha = 1);
    lkSpriteNode& asLine(double length, double thickness = 0, Color color = white, double alpha = 1);

protected:
    /// An empty container, and an error in the log, when the clip is missing or damaged.
    std::shared_ptr<host::DisplayObject> loadClip(std::string_view name) const;

    void _release() override;

private:
    bool refusesContent() const;
    void awaitPicture();
    void delayCacheLoaded() { tellCreator(hook::spriteLoaded, *this); }
    void takeOutLoader();

    std::string _address;
    bool _caching = false;
    std::shared_ptr<host::PictureLoader> _loader;
    std::shared_ptr<host::BitmapView> _bitmap;
    std::vector<host::Connection> _awaiting;
};

} // namespace lumenkit
