/*
 * Makes objects through the factory, and passes calls and the release on to them. The loops walk a
 * copy of the list of creations, because a release takes the object out of it.
 */
#include "lumenkit/core/lkCreator.h"

#include "lumenkit/core/lkNull.h"

namespace lumenkit {

lkCreation& lkCreator::create(const Class& type) {
    lkCreation* object = lkFactory::that().create(type, *this);
    // The factory answers null to a script, and a reference cannot be null.
    if (!object) throw EmptyLink(*type.type);
    return *object;
}

lkCreation* lkCreator::create(std::string_view typeName) {
    const Class* type = lkFactory::that().STYPE(typeName);
    return type ? lkFactory::that().create(*type, *this) : &lkNull::that();
}

void lkCreator::releaseCreatedObjects() {
    for (lkCreation* object : std::vector(_createdObjects)) object->release();
}

Value lkCreator::callMethodOnCreations(std::string_view name, const List& values) {
    return callMethodOnCreationsOfType(Class::of<lkCreation>(), name, values);
}

Value lkCreator::callMethodOnCreationsOfType(const Class& type, std::string_view name, const List& values) {
    Replies replies;
    for (lkCreation* object : std::vector(_createdObjects)) {
        if (type.includes(object)) replies.add(object->applyMethod(name, values));
    }
    return std::move(replies).answer();
}

void lkCreator::_cleanup() {
    // The creations go first, while this object still has its name, tags and globals, which the
    // base step takes away.
    releaseCreatedObjects();
    clearLinks();
    lkElement::_cleanup();
}

} // namespace lumenkit
