#include "lumenkit/render/nodes/lkNativeTextNode.h"

#include <fmt/format.h>

#include "host/display/BitmapView.h"
#include "host/display/NativeTextField.h"
#include "host/runtime/Stage.h"
#include "lumenkit/render/nodes/TextSettings.h"

namespace lumenkit {

using host::FieldOptions;
using host::TextStyle;

void lkNativeTextNode::onCreate() {
    constexpr int side = 512;
    _placeholder = std::make_shared<host::BitmapView>(std::make_shared<host::Bitmap>(side, side, 0xFFFFFFFF), true);
    _holder = std::make_shared<host::Container>();
    _holder->addChild(_placeholder);
    setContent(_holder);
}

void lkNativeTextNode::onRelease() {
    _edited.disconnect();
    if (std::exchange(_focusOut, false)) {
        _focusLost.disconnect();
        _pressed.disconnect();
    }
    if (_field) _field->setStage(nullptr);
    _field.reset();
    _placeholder->setBitmap(nullptr);
}

host::NativeTextField& lkNativeTextNode::field() const {
    if (!_field) throw std::logic_error("an lkNativeTextNode was used before its setup");
    return *_field;
}

void lkNativeTextNode::changeOptions(auto change) {
    FieldOptions options = field().options();
    change(options);
    field().setOptions(std::move(options));
}

void lkNativeTextNode::changeStyle(auto change) {
    TextStyle style = field().style();
    change(style);
    field().setStyle(std::move(style));
}

lkNativeTextNode& lkNativeTextNode::setup(std::string_view text, const lkTextFormat& format) {
    setFormat(format);
    setText(text);
    return *this;
}

void lkNativeTextNode::setFormat(const lkTextFormat& format) {
    if (!_field) _field = std::make_shared<host::NativeTextField>(format.extras.get("multiline").flag());
    for (const auto& [key, value] : format.extras)
        if (!applySetting(*_holder, key, value)) log("lkNativeTextNode does not have a", key, "setting");
    _field->setStyle({.font = format.font, .size = static_cast<double>(format.size), .color = format.color});
    refreshNativeTextRect();
}

void lkNativeTextNode::setInputEnabled(bool enabled) {
    changeOptions([&](FieldOptions& options) { options.editable = enabled; });
}

lkNativeTextNode& lkNativeTextNode::restrict(std::string_view characters) {
    changeOptions([&](FieldOptions& options) { options.restriction = characters; });
    return *this;
}

lkNativeTextNode& lkNativeTextNode::restrictRange(std::string_view first, std::string_view last) {
    return restrict(fmt::format("{}-{}", first, last));
}

lkNativeTextNode& lkNativeTextNode::autoCorrect() {
    field().autoCorrect = true;
    return *this;
}

lkNativeTextNode& lkNativeTextNode::maxChars(std::size_t count) {
    changeOptions([&](FieldOptions& options) { options.maxChars = count; });
    return *this;
}

lkNativeTextNode& lkNativeTextNode::change() {
    _edited = field().edited.connect([this] { tellCreator(hook::onChange, *this); });
    return *this;
}

lkNativeTextNode& lkNativeTextNode::focusOut() {
    _focusOut = true;
    _focusLost = field().focusOut.connect([this] { tellCreator(hook::onFocusOut, *this); });
    _pressed = lk::stage().on(host::PointerEventType::down).connect([this](const host::PointerEvent& event) {
        if (event.target != _holder.get() && event.target != _field.get()) tellCreator(hook::onManualFocusOut, *this);
    });
    return *this;
}

std::string lkNativeTextNode::text() const { return field().text(); }
void lkNativeTextNode::setText(std::string_view text) { field().setText(text); }
double lkNativeTextNode::fontSize() const { return field().style().size; }

void lkNativeTextNode::setFontSize(double size) {
    changeStyle([&](TextStyle& style) { style.size = size; });
}

void lkNativeTextNode::setColor(std::uint32_t color) {
    changeStyle([&](TextStyle& style) { style.color = color; });
}

void lkNativeTextNode::place() {
    lkSceneNode::place();
    refreshNativeTextRect();
}

void lkNativeTextNode::addTo(host::SceneObject& container) {
    lkSceneNode::addTo(container);
    refreshNativeTextRect();
}

lkSceneNode& lkNativeTextNode::detach() {
    lkSceneNode::detach();
    refreshNativeTextRect();
    return *this;
}

void lkNativeTextNode::refreshNativeTextRect() {
    if (!_field) return;
    _field->setStage(parent() ? &lk::stage() : nullptr);
    _field->setViewport(_holder->boundsIn(nullptr));
}

void lkNativeTextNode::freeze() {
    if (_frozen) return;
    refreshNativeTextRect();
    // The snapshot takes the old picture's place exactly, whatever scales lie between it and the stage.
    const Rect area = _placeholder->bounds();
    _placeholder->setBitmap(std::make_shared<host::Bitmap>(field().snapshot()));
    _placeholder->setWidth(area.width);
    _placeholder->setHeight(area.height);
    _placeholder->setVisible(true);
    _field->setVisible(false);
    _frozen = true;
    if (lk::stage().focus() == _field.get()) lk::stage().setFocus(nullptr);
}

void lkNativeTextNode::unfreeze() {
    if (!std::exchange(_frozen, false)) return;
    _placeholder->setVisible(false);
    _field->setVisible(true);
    lk::stage().setFocus(_field.get());
}

} // namespace lumenkit
