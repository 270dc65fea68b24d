#include "lumenkit/render/nodes/lkSceneNode.h"

#include <fmt/format.h>

#include "host/display/Sprite.h"
#include "host/runtime/Stage.h"
#include "lumenkit/core/lkFrame.h"
#include "lumenkit/lkActor.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {

void lkSceneNode::setX(double x) { setPosition(x, _y); }
void lkSceneNode::setY(double y) { setPosition(_x, y); }

void lkSceneNode::setPosition(double x, double y) {
    _x = x;
    _y = y;
    place();
}

void lkSceneNode::place() {
    if (!_content) return;
    _content->setX(_centered ? _x - width() / 2 : _x);
    _content->setY(_centered ? _y - height() / 2 : _y);
}

void lkSceneNode::setScales(std::optional<double> scaleX, std::optional<double> scaleY) {
    _scaleX = scaleX.value_or(_scaleX);
    _scaleY = scaleY.value_or(_scaleY);
    if (!_content) return;
    if (scaleX) _content->setScaleX(_scaleX);
    if (scaleY) _content->setScaleY(_scaleY);
    refresh();
}

void lkSceneNode::scaleToFit(double width, double height) {
    const Rect natural = _content ? _content->localBounds() : Rect();
    if (natural.empty()) return;
    const double scale = std::min(width / natural.width, height / natural.height);
    _content->setWidth(natural.width * scale);
    _content->setHeight(natural.height * scale);
}

void lkSceneNode::scaleCounteract(const lkSceneNode& target) {
    const Rect seen = _content ? _content->boundsIn(target._content.get()) : Rect();
    if (!seen.empty()) setScales(width() / seen.width, height() / seen.height);
}

void lkSceneNode::setWidth(double width) {
    if (!_content) return;
    _content->setWidth(width);
    _scaleX = _content->scaleX();
    refresh();
}

void lkSceneNode::setHeight(double height) {
    if (!_content) return;
    _content->setHeight(height);
    _scaleY = _content->scaleY();
    refresh();
}

void lkSceneNode::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

double lkSceneNode::rotation() const { return _content ? _content->rotation() * 180 / PI : 0; }

void lkSceneNode::setRotation(double degrees) {
    if (_content) _content->setRotation(degrees * PI / 180);
}

void lkSceneNode::setAlpha(double alpha) {
    if (_content) _content->setAlpha(alpha);
}

void lkSceneNode::setVisible(bool visible) {
    if (_content) _content->setVisible(visible);
}

lkSceneNode& lkSceneNode::center() {
    _centered = true;
    refresh();
    return *this;
}

lkSceneNode& lkSceneNode::uncenter() {
    _centered = false;
    refresh();
    return *this;
}

lkSceneNode& lkSceneNode::attach() {
    lkActor* actor = creatorAs<lkActor>();
    if (actor && &containerOf(*actor) == this) actor = actor->creatorAs<lkActor>();
    return attachTo(actor ? &containerOf(*actor) : nullptr);
}

lkSceneNode& lkSceneNode::attachTo(const lkSceneNode* parent) {
    return parent && parent->_content ? attach(*parent->_content) : *this;
}

lkSceneNode& lkSceneNode::attach(host::SceneObject& container) {
    addTo(container);
    return *this;
}

lkSceneNode& lkSceneNode::detach() {
    if (_content) _content->removeFromParent();
    return *this;
}

void lkSceneNode::toTop() {
    if (_content) _content->moveToFront();
}

void lkSceneNode::toBack() {
    if (_content) _content->moveToBack();
}

bool lkSceneNode::isOnStage() const {
    const std::string tag = fmt::format("[{}.{}] ", creator() ? creator()->className() : "null", name());
    const Size scene = lk::scene().size();
    int steps = 1;
    for (const host::SceneObject* above = parent(); above; above = above->parent(), ++steps) {
        if (VERBOSE()) {
            const Rect shown = above->boundsIn(nullptr).intersected({0, 0, scene.width, scene.height});
            lk::log(tag, "isOnStage recurse[", steps, "]:", "alpha:", above->alpha(), "collidesstage: ", !shown.empty(),
                    ",", List{shown.x, shown.y, shown.width, shown.height});
        }
        if (above != &stageOfTree()) continue;
        if (VERBOSE()) lk::log(tag, "isOnStage: Attached! Nodes to root:", steps);
        return true;
    }
    if (VERBOSE()) lk::log(tag, "isOnStage: Not On Stage! Furthest attached:", steps);
    return false;
}

lkSceneNode& lkSceneNode::enableInput() {
    setInputEnabled(true);
    return *this;
}

lkSceneNode& lkSceneNode::disableInput() {
    setInputEnabled(false);
    return *this;
}

void lkSceneNode::setInputEnabled(bool enabled) {
    if (auto* object = dynamic_cast<host::DisplayObject*>(_content.get())) object->setPointerEnabled(enabled);
    if (auto* container = dynamic_cast<host::Container*>(_content.get())) container->setPointerChildren(enabled);
}

lkSceneNode& lkSceneNode::wire(const lkFrame& frame, std::uint32_t color) {
    auto outline = std::make_shared<host::Sprite>();
    outline->graphics().setLineStyle(
        host::LineStyle{.thickness = 2, .paint = {color, 0.8}, .scales = false, .roundCaps = false});
    outline->graphics().drawRect(frame.subRect(0));
    _content = std::move(outline);
    refresh();
    return *this;
}

void lkSceneNode::setNid(std::string_view id) {
    _nid = id;
    if (_nid.empty() && _content) _nid = _content->name();
    if (_nid.empty()) _nid = fmt::format("node_{}", uid());
}

host::Xml lkSceneNode::findTemplate(std::string_view id, std::string_view state) const {
    const auto* source = creatorAs<ITemplateSource>();
    if (!source) return {};
    const host::Xml forState = state.empty() ? host::Xml() : source->defaultTemplate(fmt::format("{}_{}", id, state));
    return forState ? forState : source->defaultTemplate(id);
}

lkSceneNode& lkSceneNode::gotoTemplate(std::string_view state, bool alsoSize) {
    const host::Xml entry = templateEntry(state);
    if (!entry) return *this;
    setPosition(entry.number("x"), entry.number("y"));
    if (alsoSize) setSize(entry.number("width"), entry.number("height"));
    creatorAs<ITemplateSource>()->usingNode(*this);
    return *this;
}

lkSceneNode& lkSceneNode::fromTemplateAs(std::string_view id, std::string_view state) {
    const host::Xml entry = findTemplate(id, state);
    if (!entry) {
        logError("no template entry", id);
        return *this;
    }
    prepareFromTemplate(entry);
    setPosition(entry.number("x"), entry.number("y"));
    return attachTo(creatorAs<ITemplateSource>()->defaultTransform());
}

void lkSceneNode::addTo(host::SceneObject& container) { addToTree<host::Container, host::DisplayObject>(container); }
const lkSceneNode* lkSceneNode::findLayer(std::string_view name) const { return lk::scene().getLayer(name); }
const lkSceneNode& lkSceneNode::containerOf(lkActor& actor) const { return actor.transform(); }
const host::SceneObject& lkSceneNode::stageOfTree() const { return lk::stage(); }

void lkSceneNode::cleanUp() {
    detach();
    _content.reset();
    _nid.clear();
    _x = _y = 0;
    _scaleX = _scaleY = 1;
    _centered = false;
}

void lkSceneNode::_release() {
    cleanUp();
    lkObject::_release();
    // An owner may have given the node content again while it went.
    if (_content) {
        detach();
        _content.reset();
    }
}

Record lkSceneNode::recycledFields() const {
    return {{"_x", _x}, {"_y", _y}, {"_scaleX", _scaleX}, {"_scaleY", _scaleY}, {"_centered", _centered}};
}

} // namespace lumenkit
