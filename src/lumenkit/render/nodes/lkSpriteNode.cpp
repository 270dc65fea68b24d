/*
 * Fills a node with one content, settled by the first `setup` that succeeds in placing it: a
 * picture from an address, a named clip or a given display object. The picture route puts a loader
 * into the node's sprite and tells the creator once the bitmap is there or the load has failed;
 * `cropDraw` can then put a scaled copy in its place. Nodes that called `cache` share loaders and
 * crops through one app-wide table, so `_release` takes a loader out of the node and leaves the
 * table's entry alone.
 */
#include "lumenkit/render/nodes/lkSpriteNode.h"

#include "host/display/PictureLoader.h"
#include "host/display/clip/TimelineClip.h"
#include "host/runtime/Host.h"
#include "host/runtime/Loader.h"
#include "host/runtime/PictureCodec.h"

namespace lumenkit {

namespace {

/// Keeps a crop sharp on scaled layers.
constexpr double oversampling = 2;

/// By address.
struct PictureCache {
    std::map<std::string, std::shared_ptr<host::PictureLoader>> loaders;
    std::map<std::string, std::shared_ptr<const host::Bitmap>> crops;
};

// Width and shorter side set the scale; the height just decides how much is kept. A 400 x 200
// picture cropped to 50 x 50 gets the scale 2 * 50 / 200 = 0.5, so it is drawn 200 x 100 into a
// 100 x 100 bitmap and its left half remains.
std::shared_ptr<const host::Bitmap> cropped(const std::shared_ptr<const host::Bitmap>& picture, Size size) {
    const auto pixels = [](double side) {
        return std::clamp(host::truncated(side * oversampling), 0, host::maxPictureSide);
    };
    const double scale = oversampling * size.width / std::min(picture->width(), picture->height());
    auto crop = std::make_shared<host::Bitmap>(pixels(size.width), pixels(size.height));
    host::drawInto(*crop, host::BitmapView(picture, true), host::Matrix::scaling(scale, scale));
    return crop;
}

} // namespace

lkSpriteNode& lkSpriteNode::cache() {
    _caching = true;
    return *this;
}

bool lkSpriteNode::refusesContent() const {
    if (content()) log("content is already defined");
    return content() != nullptr;
}

// Of the request, the address alone is used. `cache` has to come first, since `_caching` decides
// here whether the table is consulted and filled.
lkSpriteNode& lkSpriteNode::setup(const host::Request& picture) {
    if (refusesContent()) return *this;
    _address = picture.url;
    auto& loaders = perApp<PictureCache>().loaders;
    // An address not met before gets an empty entry here, which the branch below fills.
    if (_caching) _loader = loaders[_address];
    // A failed load is tried again: sharing it would mean waiting for ever.
    if (!_loader || _loader->hasFailed()) {
        _loader = std::make_shared<host::PictureLoader>();
        _loader->load(host::Host::current().loader(), host::Host::current().workers(), _address);
        if (_caching) loaders[_address] = _loader;
    }
    sprite().addChild(_loader);
    refresh();
    // A shared loader may have its bitmap already, with the `loaded` signal past, so the creator
    // is told by a delayed call instead.
    if (_loader->bitmap())
        delayF(1, &lkSpriteNode::delayCacheLoaded);
    else
        awaitPicture();
    return *this;
}

void lkSpriteNode::awaitPicture() {
    // The handlers capture `this`, and a shared loader can outlive the node, so the connections
    // are kept where `_release` drops them.
    _awaiting.push_back(_loader->loaded.connect([this] {
        refresh();
        tellCreator(hook::spriteLoaded, *this);
    }));
    _awaiting.push_back(_loader->failed.connect([this](const std::string& error) {
        logError("ioError: " + error);
        tellCreator(hook::spriteLoadError, *this);
    }));
}

lkSpriteNode& lkSpriteNode::setup(std::string_view clipName) {
    if (!refusesContent()) setContent(loadClip(clipName));
    return *this;
}

lkSpriteNode& lkSpriteNode::setup(std::shared_ptr<host::DisplayObject> object) {
    if (!refusesContent()) setContent(std::move(object));
    return *this;
}

std::shared_ptr<host::DisplayObject> lkSpriteNode::loadClip(std::string_view name) const {
    try {
        return host::TimelineClip::load(name);
    } catch (const host::ClipError& error) {
        logError("cannot show the clip", name, "-", error.what());
        return std::make_shared<host::Sprite>();
    }
}

void lkSpriteNode::cropDraw(double width, double height) {
    // Before the picture has arrived this does nothing, so a crop belongs in or after
    // `spriteLoaded`.
    if (!_loader || !_loader->bitmap()) return;
    std::shared_ptr<const host::Bitmap> unshared;
    // A reference, so that a new crop lands in the table when caching and in the local pointer
    // otherwise. The key is the address without the size: a crop already in the table is used as
    // it is.
    auto& crop = _caching ? perApp<PictureCache>().crops[_address] : unshared;
    if (!crop) crop = cropped(_loader->bitmap(), {width, height});

    if (_bitmap) _bitmap->removeFromParent();
    _bitmap = std::make_shared<host::BitmapView>(crop, true);
    // The crop has `oversampling` times the pixels per side, and the inverse scale brings it back
    // to the requested size.
    _bitmap->setScaleX(1 / oversampling);
    _bitmap->setScaleY(1 / oversampling);
    sprite().addChild(_bitmap);
    takeOutLoader();
}

void lkSpriteNode::takeOutLoader() {
    // A shared loader may have moved on to another node.
    if (_loader && _loader->parent() == content().get()) _loader->removeFromParent();
}

void lkSpriteNode::smooth() {
    if (auto* picture = dynamic_cast<host::BitmapView*>(content().get())) picture->setSmoothing(true);
}

std::shared_ptr<host::TimelineClip> lkSpriteNode::mc() const {
    return std::dynamic_pointer_cast<host::TimelineClip>(content());
}

void lkSpriteNode::setColor(Color color) {
    if (auto* object = dynamic_cast<host::DisplayObject*>(content().get())) object->setTint(host::Tint{color});
}

// The clip and the loader are dealt with while `content()` can still be read: `takeOutLoader`
// compares the loader's parent with it, so it must run before `_loader` is reset and before the
// base class releases.
void lkSpriteNode::_release() {
    if (const auto clip = mc()) clip->stop();
    _awaiting.clear();
    takeOutLoader();
    _loader.reset();
    _bitmap.reset();
    _caching = false;
    VectorNode::_release();
}

lkSpriteNode& lkSpriteNode::clear() {
    if (content()) graphics().clear();
    return *this;
}

lkSpriteNode& lkSpriteNode::asRect(double w, double h, Color color, double alpha, double thickness, Color color2,
                                   double alpha2) {
    return asRoundedRect(w, h, 0, color, alpha, thickness, color2, alpha2);
}

lkSpriteNode& lkSpriteNode::asRoundedRect(double w, double h, double round, Color color, double alpha, double thickness,
                                          Color color2, double alpha2) {
    fillRect(box(w, h), round, {{color, alpha}, thickness, {color2, alpha2}});
    return *this;
}

lkSpriteNode& lkSpriteNode::asOffsetRect(double rx, double ry, double w, double h, Color color, double alpha,
                                         double thickness, Color color2) {
    fillOffsetRect({rx, ry}, w, h, {{color, alpha}, thickness, {color2}});
    return *this;
}

lkSpriteNode& lkSpriteNode::asCircle(double radius, Color color, double alpha, double thickness, Color color2) {
    // The centre lies at (radius, radius), so a radius of 10 fills 0 to 20 on both axes, with the
    // origin at the top left of the bounds.
    fillCircle({radius, radius}, radius, {{color, alpha}, thickness, {color2}});
    return *this;
}

lkSpriteNode& lkSpriteNode::asShape(const Points& points, Color color, double alpha, double thickness, Color color2) {
    fillPolygon(points, {{color, alpha}, thickness, {color2}});
    return *this;
}

lkSpriteNode& lkSpriteNode::asPath(const Points& points, double thickness, Color color, double alpha) {
    strokePath(points, thickness, {color, alpha});
    return *this;
}

lkSpriteNode& lkSpriteNode::asLine(double length, double thickness, Color color, double alpha) {
    return asPath({{0, 0}, {length, 0}}, thickness, color, alpha);
}

} // namespace lumenkit
