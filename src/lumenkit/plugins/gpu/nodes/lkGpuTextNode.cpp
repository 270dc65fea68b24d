/*
 * Shows text in a field that `setup` builds from a format and hands to `replaceContent`, so a new
 * setup keeps the node's position and scale but drops font changes made since the last one. The
 * setters for font size and colour go through `field`, which throws before the first setup. They
 * end in `refresh`, so that a centred text stays centred when its bounds change.
 */
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

#include "host/gpu/Display.h"
#include "host/runtime/Host.h"

namespace lumenkit {

const lkGpuTextFormat lkGpuTextNode::defaultFormat;

lkGpuTextNode& lkGpuTextNode::setup(double width, double height, std::string_view text, const lkGpuTextFormat& format) {
    _field = std::make_shared<host::gpu::Text>(
        host::Host::current().gpu().fonts(), Size{width, height}, std::string(text),
        Style{format.fontName, static_cast<double>(format.fontSize), format.color, format.hAlign, format.vAlign,
              format.wordWrap, format.autoScale, format.autoSize});
    replaceContent(_field);
    for (const auto& [key, value] : format.extra) applyExtra(key, value);
    return *this;
}

void lkGpuTextNode::applyExtra(const std::string& key, const Value& value) const {
    if (key == "alpha") return _field->setAlpha(value.number(1));
    if (key == "visible") return _field->setVisible(value.flag(true));
    if (key == "touchable") return _field->setTouchable(value.flag(true));
    if (key == "name") return _field->setName(value.text());
    // An unknown key is logged and skipped, and the remaining ones still apply.
    log("lkGpuTextNode does not have a", key, "setting");
}

host::gpu::Text& lkGpuTextNode::field() const {
    if (!_field) throw std::logic_error("an lkGpuTextNode has no field before its setup");
    return *_field;
}

void lkGpuTextNode::setFontSize(double size) {
    // Fractions are cut off, not rounded: 18.9 becomes 18.
    field().set(&Style::fontSize, std::trunc(size));
    refresh();
}

void lkGpuTextNode::setColor(std::uint32_t color) {
    field().set(&Style::color, color);
    refresh();
}

lkGpuTextNode& lkGpuTextNode::withSize(double fontSize) {
    setFontSize(fontSize);
    return *this;
}

lkGpuTextNode& lkGpuTextNode::withColor(std::uint32_t color) {
    setColor(color);
    return *this;
}

lkGpuTextNode& lkGpuTextNode::aligned(HAlign across, VAlign down) {
    setHAlign(across);
    setVAlign(down);
    return *this;
}

} // namespace lumenkit
