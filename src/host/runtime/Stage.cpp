/*
 * Turns raw pointer, touch, key and text input into events. A pointer call finds the object under
 * the position, builds the path from it up to the root, updates the hover state and then notifies
 * along the path, innermost first. Between calls objects are remembered weakly, so that they can
 * die; during a call the path keeps them alive whatever a listener does. Keys go to the listeners
 * first and reach the focused field only if none prevented it.
 */
#include "host/runtime/Stage.h"

#include <ranges>

#include "host/display/TextField.h"

namespace host {

using enum PointerEventType;

namespace {

void collectTexts(const DisplayObject& object, std::vector<std::string>& texts) {
    // Leaves out everything below an unpainted object as well.
    if (!object.painted()) return;
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        if (field->length() > 0) texts.push_back(field->shownText());
    } else if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->children()) collectTexts(*child, texts);
    }
}

} // namespace

void Stage::setSize(Size size) {
    // The new size is stored before the listeners run, so they already read it.
    if (std::exchange(_size, size) == size) return;
    changed();
    resize.emit();
}

void Stage::movePointer(Point position) {
    dispatch(move, trackPointer(position));
    // Dragging moves the caret only in the field where the press began. Focus is asked for after
    // the dispatch, since a listener may have changed it.
    if (TextField* field = focus(); field && field == _pressed.lock().get())
        field->placeCaret(field->globalToLocal(position), true);
}

void Stage::pressPointer(Point position) {
    const Path path = trackPointer(position);
    _buttonDown = true;
    _pressed = path.front();
    auto* field = dynamic_cast<TextField*>(path.front().get());
    if (field && !field->takesFocus()) field = nullptr;
    if (field) field->placeCaret(field->globalToLocal(position), _shift);
    // Pressing anything but a field that takes focus clears the focus. This comes before the
    // listeners of the press, so a focus they set is kept.
    setFocus(field);
    dispatch(down, path);
}

void Stage::releasePointer(Point position) {
    const Path path = trackPointer(position);
    // Locked before the listeners run, so the pressed object survives them. If it died earlier
    // this is null, which never equals the front of a path, and no click follows.
    const Held pressed = std::exchange(_pressed, {}).lock();
    _buttonDown = false;
    dispatch(up, path);
    // The path is built anew because a listener of the release may have moved the object within
    // the tree.
    if (pressed == path.front()) dispatch(click, pathFrom(*pressed));
}

void Stage::turnWheel(Point position, double delta) {
    const Path path = trackPointer(position);
    if (auto* field = dynamic_cast<TextField*>(path.front().get())) field->turnWheel(delta);
    dispatch(wheel, path, delta);
}

void Stage::leavePointer() { hover({}); }

void Stage::beginTouch(int id, Point position) { emitTouch(touchBegin, id, position); }

void Stage::endTouch(int id, Point position) { emitTouch(touchEnd, id, position); }

bool Stage::pressKey(unsigned code) {
    const KeyEvent event = emitKey(keyDown, code, true);
    // Remembered for inputText(), so that the text belonging to a suppressed key is dropped too,
    // until a key is released or another press is let through.
    _typingSuppressed = event.defaultPrevented;
    if (event.defaultPrevented) return false;
    if (TextField* field = focus()) {
        // Keeps the field alive should a listener of textCopied remove it.
        const auto held = field->shared_from_this();
        const bool copies = event.control && (code == 'C' || code == 'X');
        if (copies && !field->selectedText().empty()) textCopied.emit(field->selectedText());
        field->pressKey(event);
    }
    return true;
}

void Stage::releaseKey(unsigned code) {
    _typingSuppressed = false;
    emitKey(keyUp, code, false);
}

void Stage::inputText(std::string_view text) {
    if (TextField* field = focus(); field && !_typingSuppressed) field->type(text);
}

DisplayObject& Stage::targetAt(Point position) {
    if (!Rect{0, 0, _size.width, _size.height}.contains(position)) return *this;
    DisplayObject* target = pick(position).target;
    return target ? *target : *this;
}

Cursor Stage::cursor() const {
    // Runs from the innermost object outwards; an arrow counts as no wish of its own and passes
    // the choice to the parent. Objects taken off the stage since the last move are skipped.
    for (const Watched& watched : _hovered) {
        const Held object = watched.lock();
        if (object && contains(*object) && object->cursor() != Cursor::arrow) return object->cursor();
    }
    return Cursor::arrow;
}

TextField* Stage::focus() const {
    const auto field = _focus.lock();
    // A field taken off the stage loses the keys even while something else keeps it alive.
    return field && contains(*field) ? field.get() : nullptr;
}

void Stage::setFocus(TextField* field) {
    const auto next = field ? std::static_pointer_cast<TextField>(field->shared_from_this()) : nullptr;
    // Replaced before either field is told, so that listeners asking for the focus get the new
    // one.
    const auto previous = std::exchange(_focus, next).lock();
    if (previous == next) return;
    if (previous) previous->setFocused(false);
    // A listener of the field that lost the focus may have passed it on already.
    if (next && _focus.lock() == next) next->setFocused(true);
}

std::vector<std::string> Stage::texts() const {
    std::vector<std::string> texts;
    collectTexts(*this, texts);
    return texts;
}

Stage::Path Stage::pathFrom(DisplayObject& object) {
    // Every move of the pointer makes one, so it is sized once.
    std::size_t depth = 0;
    for (const DisplayObject* step = &object; step; step = step->parent()) ++depth;
    Path path;
    path.reserve(depth);
    // A stage held by value has no shared owner, so shared_from_this() would throw for it and
    // _self is used instead. The path holds at least the object itself, which lets callers use
    // front() unchecked.
    for (DisplayObject* step = &object; step; step = step->parent())
        path.push_back(step == this ? _self : std::static_pointer_cast<DisplayObject>(step->shared_from_this()));
    return path;
}

Stage::Path Stage::trackPointer(Point position) {
    // Set first, because dispatch() copies it into the events that hover() sends.
    _pointer = position;
    Path path = pathFrom(targetAt(position));
    hover(path);
    return path;
}

// Compares in order and skips dead objects: a remembered a, b, stage still matches the path a,
// stage once b is gone.
bool Stage::stillHovered(const Path& path) const {
    auto next = path.begin();
    for (const Watched& watched : _hovered) {
        const Held object = watched.lock();
        if (!object) continue;
        if (next == path.end() || *next != object) return false;
        ++next;
    }
    return next == path.end();
}

void Stage::hover(const Path& path) {
    const Held previousTarget = _hovered.empty() ? nullptr : _hovered.front().lock();
    // Most moves stay over the same objects, and then nothing need be gathered.
    if (previousTarget && stillHovered(path)) return;
    Path previous;
    for (const Watched& watched : _hovered)
        if (Held object = watched.lock()) previous.push_back(std::move(object));
    // Updated before any event goes out, so a listener that moves the pointer again starts from
    // the new state.
    _hovered.assign(path.begin(), path.end());

    const auto isIn = [](const Path& objects, const Held& object) { return std::ranges::count(objects, object) > 0; };
    const bool newTarget = path.empty() || previousTarget != path.front();
    // Going from a to its sibling b under p sends out along the old path, rollOut to a, rollOver
    // to b, then over along the new path; p gets no roll events, being in both. Leaving runs
    // inside out and entering outside in.
    if (previousTarget && newTarget) dispatch(out, previous);
    for (const Held& object : previous)
        if (!isIn(path, object)) dispatch(rollOut, {object});
    for (const Held& object : std::views::reverse(path))
        if (!isIn(previous, object)) dispatch(rollOver, {object});
    if (!path.empty() && newTarget) dispatch(over, path);
}

void Stage::dispatch(PointerEventType type, const Path& path, double wheelDelta) {
    // One event is shared by the whole path, so a stop set by one object keeps it from the
    // ancestors. The path must not be empty.
    PointerEvent event{.type = type,
                       .position = _pointer,
                       .target = path.front().get(),
                       .buttonDown = _buttonDown,
                       .wheelDelta = wheelDelta};
    for (const Held& object : path) {
        object->notify(event);
        if (event.propagationStopped) break;
    }
}

void Stage::emitTouch(const Signal<const TouchEvent&>& signal, int id, Point position) {
    // The event carries a bare pointer; the path keeps its target alive while the listeners run.
    const Path path = pathFrom(targetAt(position));
    signal.emit({id, position, path.front().get()});
}

KeyEvent Stage::emitKey(const Signal<KeyEvent&>& signal, unsigned code, bool down) {
    // Updated before the event is built, so pressing shift already reports shift as held and
    // releasing it reports it as up.
    if (code == key::shift) _shift = down;
    if (code == key::control || code == key::command) _control = down;
    KeyEvent event{.code = code, .shift = _shift, .control = _control};
    signal.emitWhile([&] { return !event.stopped; }, event);
    return event;
}

} // namespace host
