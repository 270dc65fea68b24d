#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/display/Container.h"
#include "host/runtime/Input.h"
#include "host/runtime/Signal.h"

namespace host {

class TextField;

/// The root of the classic display tree, and where all input arrives. It may be held by value.
class Stage final : public Container {
public:
    static constexpr double frameRate = 60;

    explicit Stage(Size size) : _size(size) {}

    Size size() const { return _size; }
    /// Emits `resize` if the size is new.
    void setSize(Size size);

    Signal<> frame;
    Signal<> resize;
    Signal<KeyEvent&> keyDown;
    Signal<KeyEvent&> keyUp;
    Signal<const TouchEvent&> touchBegin;
    Signal<const TouchEvent&> touchEnd;
    /// The user copied this from a text field; it is for the system's clipboard.
    Signal<const std::string&> textCopied;

    // What the window or the driver feeds in. Positions are in stage pixels and may lie outside the stage.

    void movePointer(Point position);
    void pressPointer(Point position);
    /// Also a click, when the press was on the same object.
    void releasePointer(Point position);
    void turnWheel(Point position, double delta);
    /// The pointer has left the window.
    void leavePointer();
    /// Touches do not move the pointer.
    void beginTouch(int id, Point position);
    void endTouch(int id, Point position);
    /// Also for auto-repeat. False when a listener suppressed the key's default action.
    bool pressKey(unsigned code);
    void releaseKey(unsigned code);
    /// Typed or pasted UTF-8, for the focused field.
    void inputText(std::string_view text);

    Point pointer() const { return _pointer; }
    /// The object that would hear a press there; the stage itself when there is no other.
    DisplayObject& targetAt(Point position);
    Cursor cursor() const;

    /// The field that takes the keys, or none.
    TextField* focus() const;
    void setFocus(TextField* field);

    /// Every text now drawn, back to front.
    std::vector<std::string> texts() const;

private:
    using Held = std::shared_ptr<DisplayObject>;
    using Watched = std::weak_ptr<DisplayObject>;
    /// An object and its ancestors, innermost first.
    using Path = std::vector<Held>;

    Path pathFrom(DisplayObject& object);
    Path trackPointer(Point position);
    /// Whether the objects under the pointer, less any that are gone, are those of the path.
    bool stillHovered(const Path& path) const;
    void hover(const Path& path);
    void dispatch(PointerEventType type, const Path& path, double wheelDelta = 0);
    void emitTouch(const Signal<const TouchEvent&>& signal, int id, Point position);
    KeyEvent emitKey(const Signal<KeyEvent&>& signal, unsigned code, bool down);

    /// Stands for the stage in paths, without owning it.
    Held _self{this, [](DisplayObject*) {}};
    Size _size;
    Point _pointer;
    bool _buttonDown = false;
    bool _shift = false;
    bool _control = false;
    bool _typingSuppressed = false;
    std::vector<Watched> _hovered;
    Watched _pressed;
    std::weak_ptr<TextField> _focus;
};

} // namespace host
