#pragma once

#include "lumenkit/core/lkClickable.h"
#include "lumenkit/core/lkTouchable.h"
#include "lumenkit/core/lkTypeable.h"
#include "lumenkit/lkActor.h"

namespace lumenkit {

/// An actor that takes input: the adapters it makes tell it their hooks.
class lkGUIObject : public lkActor {
public:
    lkClickable& mouse(InputTarget target) { return create<lkClickable>().setup(std::move(target)); }
    lkTouchable& touch(InputTarget target) { return create<lkTouchable>().setup(std::move(target)); }
    lkTypeable& type(unsigned keyCode) { return create<lkTypeable>().key(keyCode); }
};

} // namespace lumenkit
