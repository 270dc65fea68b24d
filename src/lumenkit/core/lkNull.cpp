/*
 * Stands in for an object that could not be made, so that code using it by name runs on. Uses are
 * logged and answered with this same object or with false.
 */
#include "lumenkit/core/lkNull.h"

#include "lumenkit/lk.h"

namespace lumenkit {
namespace {
// Kept per app and outside lkNull, so the constructor can consult it before the object is
// complete.
struct Census {
    bool made = false;
};
} // namespace

lkNull& lkNull::that() { return perApp<lkNull>(); }

lkNull::lkNull() {
    // The exchange tests and sets the flag in one step. A refused object throws before beginLife,
    // and since its destructor then does not run, endLife is not called for it either.
    if (std::exchange(perApp<Census>().made, true)) throw std::logic_error("multiple lkNulls created");
    beginLife();
}

lkNull& lkNull::getProperty(std::string_view name) {
    lk::log("getProperty failed on NULL:", name);
    return *this;
}

void lkNull::setProperty(std::string_view name, const Value& value) {
    lk::log("setProperty failed on NULL:", name, value);
}

bool lkNull::deleteProperty(std::string_view name) {
    lk::log("deleteProperty failed on NULL:", name);
    return false;
}

bool lkNull::hasProperty(std::string_view name) {
    lk::log("hasProperty failed on NULL:", name);
    return false;
}

lkNull& lkNull::callProperty(std::string_view name, const List& values) {
    lk::log("callProperty failed on NULL:", name, values);
    return *this;
}

Value lkNull::applyMethod(std::string_view name, const List& values) {
    callProperty(name, values);
    // So that chained calls go on, each with its own line.
    return reference(*this);
}

} // namespace lumenkit
