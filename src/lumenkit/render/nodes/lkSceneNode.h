#pragma once

#include <memory>

#include "host/runtime/SceneObject.h"
#include "host/runtime/Xml.h"
#include "lumenkit/lkObject.h"

namespace lumenkit {

class lkActor;
class lkFrame;
class lkSceneNode;

/// Implemented by a creator that places its nodes from a table of XML elements.
class ITemplateSource {
public:
    virtual ~ITemplateSource() = default;
    /// The entry under that key; empty when there is none.
    virtual host::Xml defaultTemplate(std::string_view key) const = 0;
    /// Where `fromTemplateAs` attaches nodes.
    virtual lkSceneNode* defaultTransform() { return nullptr; }
    /// A node has been placed by `gotoTemplate`.
    virtual void usingNode(lkSceneNode&) {}
};

/// Wraps one display object, its content, and keeps position, scale and centring beside it. Until it has content it
/// only remembers those, and has no size.
class lkSceneNode : public lkObject {
public:
    const std::shared_ptr<host::SceneObject>& content() const { return _content; }
    /// Only stores it: the old content stays where it is.
    void setContent(std::shared_ptr<host::SceneObject> content) { _content = std::move(content); }
    host::SceneObject* parent() const { return _content ? _content->parent() : nullptr; }

    double x() const { return _x; }
    double y() const { return _y; }
    Point position() const { return {_x, _y}; }
    virtual void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { setScales(scale, {}); }
    void setScaleY(double scale) { setScales({}, scale); }
    void setScale(double scale) { setScales(scale, scale); }
    /// Sizes the content to fit, keeping its shape. The node's own scales do not follow.
    void scaleToFit(double width, double height);
    /// Cancels the scaling that lies between the node's parent and the target.
    void scaleCounteract(const lkSceneNode& target);

    /// Scale included.
    double width() const { return _content ? _content->width() : 0; }
    double height() const { return _content ? _content->height() : 0; }
    Size size() const { return {width(), height()}; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    void setSize(Size size) { setSize(size.width, size.height); }

    /// In degrees.
    double rotation() const;
    void setRotation(double degrees);
    double alpha() const { return _content ? _content->alpha() : 1; }
    void setAlpha(double alpha);
    bool visible() const { return _content && _content->visible(); }
    void setVisible(bool visible);
    /// 0xRRGGBB, for the nodes that have a colour.
    virtual void setColor(std::uint32_t /*color*/) {}

    /// The position names the content's middle from now on.
    lkSceneNode& center();
    lkSceneNode& uncenter();
    bool centered() const { return _centered; }
    /// Applies position and centring again, after a change of size.
    virtual void refresh() { place(); }
    void onUpdateOffset() { refresh(); }

    /// Under the container of the actor that created the node, on top of what is there.
    lkSceneNode& attach();
    lkSceneNode& attach(std::string_view layer) { return attachTo(findLayer(layer)); }
    lkSceneNode& attach(const lkSceneNode& parent) { return attachTo(&parent); }
    lkSceneNode& attach(host::SceneObject& container);
    virtual lkSceneNode& detach();
    void toTop();
    void toBack();
    bool isOnStage() const;

    /// Between the content's own coordinates and the stage's.
    Point localToGlobal(Point local) const { return _content ? _content->localToGlobal(local) : local; }
    Point globalToLocal(Point global) const { return _content ? _content->globalToLocal(global) : global; }

    lkSceneNode& enableInput();
    lkSceneNode& disableInput();

    /// For debugging: the content becomes an outline of the frame.
    lkSceneNode& wire(const lkFrame& frame, std::uint32_t color = 0xCCCCCC);

    /// The node's key in its creator's template table. The empty text picks a default.
    const std::string& nid() const { return _nid; }
    void setNid(std::string_view id);
    /// The entry for that state if there is one, else the plain one.
    host::Xml templateEntry(std::string_view state = {}) const { return findTemplate(_nid, state); }
    /// One attribute of that entry, as text.
    std::string templateAttribute(std::string_view attribute, std::string_view state = {}) const {
        return templateEntry(state).attribute(attribute);
    }
    lkSceneNode& gotoTemplate(std::string_view state = {}, bool alsoSize = false);
    lkSceneNode& fromTemplateAs(std::string_view id, std::string_view state = {});
    lkSceneNode& fromTemplate(std::string_view state = {}) { return fromTemplateAs(_nid, state); }

protected:
    /// Detaches and drops the content, and puts every field back to its first value.
    virtual void cleanUp();
    /// Moves the content to the node's position.
    virtual void place();
    virtual void setInputEnabled(bool enabled);
    /// Makes the content that a template entry describes.
    virtual void prepareFromTemplate(const host::Xml& /*entry*/) {}

    // What differs between the two display trees.
    virtual void addTo(host::SceneObject& container);
    virtual const lkSceneNode* findLayer(std::string_view name) const;
    virtual const lkSceneNode& containerOf(lkActor& actor) const;
    virtual const host::SceneObject& stageOfTree() const;

    /// Appends the content if both are of the tree whose classes are given.
    template <class Container, class Child>
    void addToTree(host::SceneObject& container) {
        auto* parent = dynamic_cast<Container*>(&container);
        if (parent) parent->addChild(std::dynamic_pointer_cast<Child>(_content));
    }

    void _release() override;
    Record recycledFields() const override;

private:
    void setScales(std::optional<double> scaleX, std::optional<double> scaleY);
    lkSceneNode& attachTo(const lkSceneNode* parent);
    host::Xml findTemplate(std::string_view id, std::string_view state) const;

    std::string _nid;
    std::shared_ptr<host::SceneObject> _content;
    bool _centered = false;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1;
};

/// Goes between a node class and its base, so that the base's chaining calls answer the node class.
template <class Node, class Base>
class Chained : public Base {
public:
    Node& attach(auto&&... parent) { return self(Base::attach(parent...)); }
    Node& center() { return self(Base::center()); }
    Node& enableInput() { return self(Base::enableInput()); }
    Node& disableInput() { return self(Base::disableInput()); }

private:
    static Node& self(lkSceneNode& node) { return static_cast<Node&>(node); }
};

} // namespace lumenkit
