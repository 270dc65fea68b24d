#pragma once

#include "lumenkit/render/lkTextFormat.h"
#include "lumenkit/render/nodes/lkSceneNode.h"

namespace host {
class BitmapView;
class Container;
class NativeTextField;
} // namespace host

namespace lumenkit {

class lkNativeTextNode;

namespace hook {
inline constexpr Hook<lkNativeTextNode&> onChange{"onChange"};
inline constexpr Hook<lkNativeTextNode&> onFocusOut{"onFocusOut"};
inline constexpr Hook<lkNativeTextNode&> onManualFocusOut{"onManualFocusOut"};
} // namespace hook

/// The device's own text box, kept over a placeholder in the classic tree. `enableInput` makes it editable.
class lkNativeTextNode final : public Chained<lkNativeTextNode, lkSceneNode> {
public:
    static inline const lkTextFormat defaultFormat;

    lkNativeTextNode& setup(std::string_view text, const lkTextFormat& format = defaultFormat);
    /// The first format decides for good whether the field is "multiline".
    void setFormat(const lkTextFormat& format);

    /// Ranges such as "a-z0-9".
    lkNativeTextNode& restrict(std::string_view characters);
    lkNativeTextNode& restrictRange(std::string_view first, std::string_view last);
    lkNativeTextNode& onlyNumbers() { return restrictRange("0", "9"); }
    /// Capitals only.
    lkNativeTextNode& onlyLetters() { return restrictRange("A", "Z"); }
    lkNativeTextNode& autoCorrect();
    lkNativeTextNode& maxChars(std::size_t count);

    /// Tells the creator `onChange` from now on.
    lkNativeTextNode& change();
    /// Tells the creator `onFocusOut`, and `onManualFocusOut` for each press elsewhere.
    lkNativeTextNode& focusOut();

    std::string text() const;
    void setText(std::string_view text);
    double fontSize() const;
    void setFontSize(double size);
    void setColor(std::uint32_t color) override;

    lkSceneNode& detach() override;
    void refreshNativeTextRect();

    /// Shows a picture of the field instead, which other things can lie over.
    void freeze();
    void unfreeze();
    bool frozen() const { return _frozen; }

private:
    void onCreate() override;
    void onRelease() override;
    void place() override;
    void addTo(host::SceneObject& container) override;
    void setInputEnabled(bool enabled) override;

    host::NativeTextField& field() const;
    void changeOptions(auto change);
    void changeStyle(auto change);

    std::shared_ptr<host::Container> _holder;
    std::shared_ptr<host::BitmapView> _placeholder;
    std::shared_ptr<host::NativeTextField> _field;
    host::Connection _edited, _focusLost, _pressed;
    /// Whether focus-out watching is on.
    bool _focusOut = false;
    bool _frozen = false;
};

} // namespace lumenkit
