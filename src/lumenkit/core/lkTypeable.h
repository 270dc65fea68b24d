#pragma once

#include "host/runtime/Input.h"
#include "lumenkit/lkObject.h"

namespace lumenkit {

using host::KeyEvent;

namespace hook {
inline constexpr Hook<unsigned, KeyEvent&> onKeyDown{"onKeyDown"};
inline constexpr Hook<unsigned> onKeyUp{"onKeyUp"};
} // namespace hook

/// Tells its creator when one key goes down or up.
class lkTypeable final : public lkObject {
public:
    lkTypeable& key(unsigned code);

private:
    void onRelease() override;

    host::Connection _down, _up;
};

} // namespace lumenkit
