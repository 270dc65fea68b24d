/*
 * Keeps a link in step at both ends. holdLink lets the target create it and setup enters it in the
 * owner's list; its release leads to _cleanup, which takes it off that list and empties the
 * owner's field.
 */
#include "lumenkit/core/lkLink.h"

namespace lumenkit {

void lkLink::setup(std::string_view name, lkCreation& target, lkCreator& owner, LinkedField field) {
    setName(name);
    _target = &target;
    _owner = &owner;
    _field = field;
    owner._links.push_back(this);
    // A nameless target takes the name of the link; one that has a name keeps it.
    if (target.name().empty() && target.is<lkObject>()) target.setName(name);
}

void lkLink::_cleanup() {
    if (_owner) _owner->_removeLink(*this);
    if (_field.clear) _field.clear(_field.field);
    _target = nullptr;
    _owner = nullptr;
    _field = {};
    lkObject::_cleanup();
}

void lkCreator::holdLink(std::string_view name, lkCreation& target, LinkedField field) {
    // What is already gone can hold no link: nothing would be left to release it.
    const auto* self = dynamic_cast<const lkCreation*>(this);
    // When the owner is not an lkCreation, self is null and only the target's life counts.
    if (!target.life().ongoing() || (self && !self->life().ongoing())) return;
    target.create<lkLink>().setup(name, target, *this, field);
}

void lkCreator::_removeLink(const lkLink& link) { std::erase(_links, &link); }

void lkCreator::unLink(std::string_view name) {
    const auto held = std::ranges::find(_links, name, &lkLink::name);
    // Releases the first link of that name only, and does nothing when there is none.
    if (held != _links.end()) (*held)->release();
}

void lkCreator::clearLinks() {
    // Walks a copy, because each release erases its link from _links and would invalidate the
    // iterators of this loop.
    for (lkLink* held : std::vector(_links)) held->release();
}

bool lkCreator::hasLink(std::string_view name) const {
    return std::ranges::find(_links, name, &lkLink::name) != _links.end();
}

} // namespace lumenkit
