/*
 * Applies named, loosely typed settings to text styles, field options and display objects. Each
 * `applySetting` overload has its own table from key to setter function, and `apply` does the
 * lookup for all three. A key that is missing from one table leaves that target untouched and
 * yields false, so a caller can try the same key on another target.
 */
#include "lumenkit/render/nodes/TextSettings.h"

#include <map>

namespace lumenkit {

using host::AutoSize;
using host::DisplayObject;
using host::FieldOptions;
using host::TextAlign;
using host::TextStyle;

namespace {

// Setters are plain function pointers, so lambdas in the tables cannot capture. Keys are views and
// need text that outlives the table, as string literals do.
template <class Target>
using Settings = std::map<std::string_view, void (*)(Target&, const Value&)>;

template <class Target>
bool apply(const Settings<Target>& settings, Target& target, std::string_view key, const Value& value) {
    const auto setting = settings.find(key);
    if (setting != settings.end()) setting->second(target, value);
    return setting != settings.end();
}

// Makes a setter for one member, with the conversion chosen at compile time from the member's
// type.
template <auto field, class Target>
void assign(Target& target, const Value& value) {
    using Field = std::remove_reference_t<decltype(target.*field)>;
    // `bool` is tested first because it also counts as an integral type. Other integers are held
    // at 0 or above, so -3 becomes 0 instead of wrapping to a huge number in an unsigned field.
    if constexpr (std::is_same_v<Field, bool>)
        target.*field = value.flag();
    else if constexpr (std::is_integral_v<Field>)
        target.*field = static_cast<Field>(std::max(0, value.integer()));
    else
        target.*field = value.number();
}

// Counterpart of `assign` for objects that are changed through setter methods rather than public
// fields.
template <auto setter>
void setNumber(DisplayObject& object, const Value& value) {
    (object.*setter)(value.number());
}

// Any other name, in whatever case it is written, turns automatic sizing off.
AutoSize autoSizeNamed(std::string_view name) {
    if (name == "left") return AutoSize::left;
    if (name == "center") return AutoSize::center;
    if (name == "right") return AutoSize::right;
    return AutoSize::none;
}

void setTabStops(TextStyle& style, const Value& stops) {
    // The new list replaces the old stops instead of adding to them.
    style.tabStops.clear();
    for (const Value& stop : stops.list()) style.tabStops.push_back(stop.number());
}

} // namespace

TextAlign alignmentNamed(std::string_view name) {
    if (name == "center") return TextAlign::center;
    if (name == "right") return TextAlign::right;
    if (name == "justify") return TextAlign::justify;
    return TextAlign::left;
}

bool applySetting(TextStyle& style, std::string_view key, const Value& value) {
    // Built on the first call and shared by all later ones.
    static const Settings<TextStyle> settings{
        {"align", [](TextStyle& s, const Value& v) { s.align = alignmentNamed(v.text()); }},
        {"bold", assign<&TextStyle::bold>},
        {"italic", assign<&TextStyle::italic>},
        {"underline", assign<&TextStyle::underline>},
        {"leading", assign<&TextStyle::leading>},
        {"letterSpacing", assign<&TextStyle::letterSpacing>},
        {"indent", assign<&TextStyle::indent>},
        {"tabStops", setTabStops},
    };
    return apply(settings, style, key, value);
}

bool applySetting(FieldOptions& options, std::string_view key, const Value& value) {
    // For `type`, only the exact text "input" makes the field editable; any other value makes it
    // read-only.
    static const Settings<FieldOptions> settings{
        {"autoSize", [](FieldOptions& o, const Value& v) { o.autoSize = autoSizeNamed(v.text()); }},
        {"type", [](FieldOptions& o, const Value& v) { o.editable = v.text() == "input"; }},
        {"restrict", [](FieldOptions& o, const Value& v) { o.restriction = v.text(); }},
        {"maxChars", assign<&FieldOptions::maxChars>},
        {"multiline", assign<&FieldOptions::multiline>},
        {"wordWrap", assign<&FieldOptions::wordWrap>},
        {"selectable", assign<&FieldOptions::selectable>},
        {"alwaysShowSelection", assign<&FieldOptions::alwaysShowSelection>},
        {"scrollsWithWheel", assign<&FieldOptions::scrollsWithWheel>},
        {"background", assign<&FieldOptions::background>},
        {"backgroundColor", assign<&FieldOptions::backgroundColor>},
        {"border", assign<&FieldOptions::border>},
        {"borderColor", assign<&FieldOptions::borderColor>},
    };
    return apply(settings, options, key, value);
}

bool applySetting(DisplayObject& object, std::string_view key, const Value& value) {
    // `width` has no entry, so that key is reported as unknown while `height` is applied.
    static const Settings<DisplayObject> settings{
        {"x", setNumber<&DisplayObject::setX>},
        {"y", setNumber<&DisplayObject::setY>},
        {"height", setNumber<&DisplayObject::setHeight>},
        {"scaleX", setNumber<&DisplayObject::setScaleX>},
        {"scaleY", setNumber<&DisplayObject::setScaleY>},
        {"alpha", setNumber<&DisplayObject::setAlpha>},
        {"name", [](DisplayObject& o, const Value& v) { o.setName(v.text()); }},
        {"visible", [](DisplayObject& o, const Value& v) { o.setVisible(v.flag()); }},
        {"pointerEnabled", [](DisplayObject& o, const Value& v) { o.setPointerEnabled(v.flag()); }},
    };
    return apply(settings, object, key, value);
}

} // namespace lumenkit
