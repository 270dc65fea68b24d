#pragma once

#include "host/runtime/Input.h"
#include "lumenkit/core/InputTarget.h"
#include "lumenkit/lkObject.h"

namespace lumenkit {

class lkTouchable;

namespace hook {
inline constexpr Hook<lkTouchable&> onTapCode{"onTapCode"};
}

/// Recognises a tap code: each digit is the number of fingers in one tap.
class lkTouchable final : public lkObject {
public:
    lkTouchable& setup(InputTarget target);
    /// One to five digits.
    lkTouchable& tapCode(std::string_view code);

    const std::string& code() const { return _code; }
    host::DisplayObject* target() const { return _target.get(); }

private:
    bool concerns(const host::TouchEvent& touch) const;
    void onTouchEnd();
    void onRelease() override;

    InputTarget _target;
    std::string _code;
    std::string _tapped;
    int _touchCount = 0;
    host::Connection _begin, _end;
};

} // namespace lumenkit
