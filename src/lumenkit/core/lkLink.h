#pragma once

#include "lumenkit/lkObject.h"

namespace lumenkit {

/// One field of an owner that `link` points at a target. The target creates it, so it goes with the target, and
/// the owner releases it when it is released itself: either way the field is emptied.
class lkLink final : public lkObject, public IRecyclable {
public:
    void setup(std::string_view name, lkCreation& target, lkCreator& owner, LinkedField field);

    /// Null once released.
    lkCreation* target() const { return _target; }
    lkCreator* owner() const { return _owner; }

protected:
    void _cleanup() override;

private:
    lkCreation* _target = nullptr;
    lkCreator* _owner = nullptr;
    LinkedField _field;
};

} // namespace lumenkit
