/*
 * Lets objects travel inside dynamic values, merges the replies of several listeners into one
 * answer, and supports the conversion of arguments passed by name.
 */
#include "lumenkit/core/Dynamic.h"

#include <fmt/format.h>

#include "lumenkit/core/TypeInfo.h"
#include "lumenkit/core/lkCreation.h"

namespace lumenkit {
namespace {

struct ObjectReference final : host::Reference {
    explicit ObjectReference(lkCreation& target) : object(target) {}
    std::string text() const override { return object ? object->toString() : "null"; }

    Link<lkCreation> object;
};

} // namespace

Value reference(lkCreation& object) {
    return std::shared_ptr<const host::Reference>(std::make_shared<ObjectReference>(object));
}

// Null both for another kind of reference and for an object that has gone.
lkCreation* referent(const Value& value) {
    const auto* held = dynamic_cast<const ObjectReference*>(value.reference());
    return held ? held->object.get() : nullptr;
}

// An empty `_first` can mark that there is no reply yet because add() lets no none through.
void Replies::keep(Value&& reply) { (_first.isNone() ? _first : _others.emplace_back()) = std::move(reply); }

Value Replies::answer() && {
    if (_first.isNone()) return List();
    if (_others.empty()) return std::move(_first);
    // Puts the first reply back in front, so that the list keeps the order of the calls.
    _others.insert(_others.begin(), std::move(_first));
    return std::move(_others);
}

void detail::throwWrongKind(const Value& value, const std::type_info& wanted) {
    throw std::invalid_argument(fmt::format("cannot pass {} as {}", value.toString(), readableName(wanted)));
}

// A missing argument reads as none, so optional ones may be left out. The static keeps the
// returned reference valid.
const Value& detail::argumentAt(const List& values, std::size_t index) {
    static const Value none;
    return index < values.size() ? values[index] : none;
}

} // namespace lumenkit
